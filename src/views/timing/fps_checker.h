#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/scene/component.h"

namespace Ext::Quelt3D {
class Box2d;
namespace UI {
class NumberBox;
}
}  // namespace Ext::Quelt3D

namespace FPS {

/// For development: measures the frame rate, and shows it in hundredths on number boxes. A touch starts it afresh.
class FpsChecker : public Engine::Component {
public:
    using Box = Engine::Ref<Ext::Quelt3D::UI::NumberBox>;

    // Set by the scene.
    Box current, currentPer1Sec, ave, min, max;
    Box width, height;  ///< The screen's, in pixels.
    Engine::Ref<Ext::Quelt3D::Box2d> box;

    void ResetTimer();

    /// Each resets the measurement when the point is in the hit box, and tells whether it was.
    bool OnTouchByLocal(float x, float y);
    bool OnTouchByWorld(float x, float y);

    /// Writes ToString as the whole file; a failure is only logged.
    void WriteSummary(const std::string& path) const;
    std::string ToString() const override;

    // Frames a second: of the last frame, of the last whole second, and the rest since the reset.
    float Current() const { return currentValue_; }
    float CurrentPer1Sec() const { return currentPer1SecValue_; }
    float Ave() const { return aveValue_; }
    float Min() const { return minValue_; }
    float Max() const { return maxValue_; }

    uint32_t Width() const { return widthValue_; }
    uint32_t Height() const { return heightValue_; }
    int FrameCount() const { return frameCount_; }
    int TotalFrameCount() const { return totalFrameCount_; }
    float PlaybackStartTime() const { return playbackStartTime_; }
    float PlaybackTime() const { return playbackTime_; }
    float PlaybackTimePrevPer1Sec() const { return playbackTimePrevPer1Sec_; }

protected:
    void WhenEnabled() override { ResetTimer(); }
    void LateEachFrame() override;

private:
    bool ResetIf(bool touched);

    float currentValue_ = 0, currentPer1SecValue_ = 0, aveValue_ = 0, minValue_ = 0, maxValue_ = 0;
    uint32_t widthValue_ = 0, heightValue_ = 0;
    int frameCount_ = 0, totalFrameCount_ = 0;
    float playbackStartTime_ = 0, playbackTime_ = 0, playbackTimePrevPer1Sec_ = 0;
};

}  // namespace FPS
