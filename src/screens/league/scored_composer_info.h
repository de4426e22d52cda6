#pragma once

#include "screens/labels/composer_info.h"

namespace Program::View::Content::LeaguePlay {

/// A composer and a piece, over a score.
class ScoredComposerInfo : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::ComposerInfo> composerInfo;
    Ref<Engine::Text> scoreText;
    Ref<Engine::ClipPlayer> anim;

    void SetPicture(Shared<Engine::Sprite> picture) { composerInfo->SetPicture(std::move(picture)); }
    void SetName(std::string_view name) { composerInfo->SetComposerName(name); }
    // A dash stands for an empty title, and for a score of 0 or less.
    void SetTitle(std::string_view title);
    void SetScore(int score);

    void PlayAnimation();
    bool IsPlaying() const;
};

}  // namespace Program::View::Content::LeaguePlay
