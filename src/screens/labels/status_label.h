#pragma once

#include <string_view>

#include "views/widgets/icon_label.h"

namespace Program::View::Common {

/// An icon label with a heading, and an animated part that tells of a status.
class StatusLabel : public IconLabel {
public:
    // Set by the scene.
    Ref<Engine::Text> headText;
    Ref<SharedStatus> statusBase;
    Ref<Engine::ClipPlayer> statusAnim;

    void SetHead(std::string_view value);

    bool StatusVisible() const;
    void SetStatusVisible(bool visible);

    bool PlayStatusAnim() const;
    /// Starts the clip from its beginning, or stops it there. Asking for the state that it is in changes nothing.
    void SetPlayStatusAnim(bool play);

    float StatusAnimNormalizedTime() const;
    void SetStatusAnimNormalizedTime(float fraction);
    void RewindStatusAnim();
};

}  // namespace Program::View::Common
