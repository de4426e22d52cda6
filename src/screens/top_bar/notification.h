#pragma once

#include <string>
#include <string_view>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A ticker: one line that enters at the right and runs until it has left at the left.
class Notification : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> text;
    Ref<Engine::SizeFitter> fitter;
    Ref<Engine::RectTransform> textTrans;
    float padding = 0;  ///< The gap before the text enters.
    float speed = 0;    ///< Units a second.
    float size = 0;     ///< The width that is seen.

    std::string Text() const;
    void SetText(std::string_view value);
    float Size() const { return size; }
    float ActualTextSize() const { return actualTextSize_; }
    float Position() const { return position_; }
    void SetPosition(float x);
    bool Play() const { return isPlaying_; }
    void SetPlay(bool play);

    /// Moves the text on, playing or not.
    void Update(float deltaTime);

protected:
    void EachFrame() override;

private:
    float actualTextSize_ = 0;
    float position_ = 0;
    bool isPlaying_ = false;
};

}  // namespace Program::View::Common
