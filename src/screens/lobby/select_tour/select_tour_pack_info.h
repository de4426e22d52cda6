#pragma once

#include <string>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

/// The name and the size of the pack in focus: "Includes 6 pieces".
class SelectTourPackInfo : public Common::ManagedUIComponent {
public:
    struct Data {
        std::string packName, includeText, songsText, valueText;
    };

    // Set by the scene.
    Ref<Common::RectBox> rectBox;  ///< Optional.
    std::vector<Ref<Engine::SizeFitter>> fitters;
    Ref<Engine::Text> packInfoText, includeText, valueText, songsText;
    Ref<Engine::ClipPlayer> animation;

    void SetInfo(const Data& data);
    void SetPackInfoText(std::string_view text) { Elements::SetText(packInfoText, text); }
    void SetIncludeText(std::string_view text) { Elements::SetText(includeText, text); }
    void SetSongsText(std::string_view text) { Elements::SetText(songsText, text); }
    void SetValueText(std::string_view text);
    void UpdateAlignment();

    // Each cues the clip, to appear or to leave, and plays it only when told to.
    void SetPlayAnimation(bool play);
    void SetPlayInversed(bool play);
};

/// Sets the default clip to run from its start.
void CueForwards(Engine::ClipPlayer& player);

/// Sets it to run back at that speed from where it is, or from its end when it is at its start.
void CueBackwards(Engine::ClipPlayer& player, float speed);

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
