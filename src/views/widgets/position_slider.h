#pragma once

#include "toolkit/animation/interpolator.h"
#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// Holds a rectangle at some point of the way between two anchored positions.
class PositionSlider : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::RectTransform> targetTransform;
    Engine::Vec2 startPosition{}, endPosition{};
    Ext::Quelt3D::Interpolator interpolator;
    bool autoUpdate = false;  ///< Places the target late in every frame.

    // None of these moves the target.
    Engine::Vec2 StartPosition() const { return startPosition; }
    void SetStartPosition(Engine::Vec2 position) { startPosition = position; }
    Engine::Vec2 EndPosition() const { return endPosition; }
    void SetEndPosition(Engine::Vec2 position) { endPosition = position; }
    float ProgressValue() const { return progressValue_; }
    void SetProgressValue(float progress) { progressValue_ = Engine::Clamp01(progress); }

    void UpdatePosition();

protected:
    void LateEachFrame() override;

private:
    float progressValue_ = 0;
};

}  // namespace Program::View::Common
