#pragma once

#include <string>
#include <vector>

#include "screens/labels/composer_info.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

/// One of the composers whom the league plays today.
class TodayComposerLabel : public Common::ManagedUIComponent {
public:
    struct Data {
        Shared<Engine::Sprite> composerImage = {};
        std::string composerName = {};
        bool isNewArrival = false;
        std::string newArrivalText = {};
    };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> newArrivalIndexes;  ///< Look 1 is a new arrival's.
    Ref<Engine::Text> newArrivalText;
    Ref<Common::ComposerInfo> composerInfo;
    Ref<Engine::Button> button;

    const Ref<Engine::Button>& Button() const { return button; }
    void SetLabel(const Data& data);
    void SetComposerInfo(Shared<Engine::Sprite> image, std::string_view name);
    void SetNewArrival(std::string_view text, bool isNewArrival);

    bool IsNewArrival() const;
    void SetIsNewArrival(bool isNewArrival);
};

/// One of today's pieces, with a speaker that moves while it is previewed.
class TodayMusicLabel : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> packageTypeComponents;
    Ref<Engine::Image> composerIcon;
    Ref<Engine::Text> musicTitle, packageTypeName, packageName;
    Ref<Common::CommonButton> speakerButton;
    Ref<Engine::ClipPlayer> speakerAnimation;
    Ref<Common::IndexableComponent> speakerImage;  ///< Look 1 is playing.
    Ref<SharedStatus> speakerFX;

    const Ref<Common::CommonButton>& SpeakerButton() const { return speakerButton; }
    void SetLabel(Shared<Engine::Sprite> icon, std::string_view title, std::string_view pack,
                  std::string_view packTypeName, int packType);

    bool PlaySpeaker() const;
    void SetPlaySpeaker(bool play);
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit
