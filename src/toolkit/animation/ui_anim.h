#pragma once

#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/runtime/delegate.h"
#include "toolkit/animation/interpolator.h"

namespace Engine {
class Graphic;
}

namespace Ext::Quelt3D {
class IndexableComponent;
}

namespace Ext::Quelt3D::UI {

class SpriteAnimation;

/// The keyframe animator of the interface: curves that each drive one property of one target, on scaled frame time.
/// Sampling allocates nothing. Scenes describe one with Keyframes.
class UIAnim : public Engine::Component {
public:
    /// The property that a curve drives. The Rotate formulas write quaternion components, not angles.
    // clang-format off
    enum class Formula {
        AnchoredXY, AnchoredX, AnchoredY,
        ScaleXY, ScaleX, ScaleY,
        RotateXYZ, RotateXY, RotateXZ, RotateYZ, RotateX, RotateY, RotateZ,
        ColorRGBA, ColorRGB, ColorRGA, ColorRBA,
        ColorRG, ColorRB, ColorRA, ColorGB, ColorGA, ColorBA,
        ColorR, ColorG, ColorB, ColorA,
        Index, Sprite, Extra, Anim,
    };
    // clang-format on

    /// Takes the animation, the curve's custom id and the value.
    using ExtraListener = Engine::Delegate<void(UIAnim&, int, float)>;

    /// The keyframes of one property, with a cursor on the segment that is being shown.
    class Curve {
    public:
        struct Point {
            float time = 0;  ///< Seconds from the start of the animation.
            float value = 0;
            Interpolator interpolator = {};  ///< Eases the segment that starts here.
        };

        // Set by the scene. A formula whose target is missing does nothing.
        Formula formula = Formula::AnchoredXY;
        Engine::Ref<Engine::RectTransform> transform;
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Ref<IndexableComponent> indexable;
        Engine::Ref<SpriteAnimation> spa;
        int customId = 0;
        Engine::Ref<UIAnim> subAnim;  ///< Rewound, fast-forwarded and reset with this curve.
        std::vector<Point> points;    ///< In ascending time.

        int Count() const { return static_cast<int>(points.size()); }
        int Last() const { return Available() ? Count() - 1 : 0; }
        bool Available() const { return !points.empty(); }
        /// Null outside the keyframes.
        const Point* Item(int index) const { return index >= 0 && index < Count() ? &points[index] : nullptr; }
        const Point* FirstPoint() const { return Item(0); }
        const Point* LastPoint() const { return Item(Count() - 1); }
        float StartTime() const { return Available() ? points.front().time : 0; }
        float LastTime() const { return Available() ? points.back().time : 0; }
        bool Contains(float time) const { return Available() && StartTime() <= time && time <= LastTime(); }

        /// It has shown its final keyframe in the current direction.
        bool Done() const { return done_; }

        // After each of these the next sample writes the target, even with an unchanged value.
        void ClearStatus() { done_ = isCaptured_ = false; }
        void Rewind();
        void FastFoward();
        void Seek(float time);
        /// Moves by `amount` seconds from the cursor's keyframe; false when the cursor is on none.
        bool JumpTo(float amount);

        /// Moves the cursor to the animation's `time` and shows it. False once finished, or with nothing to show.
        bool Sample(UIAnim& animation, float time, bool forward);
        /// The same without moving the cursor.
        bool Capture(UIAnim& animation, float time, bool forward);

        /// Advances to the last keyframe at or before `time`.
        void UpdateFoward(float time);
        /// Steps back to the last keyframe at or before `time`, or off the front.
        void UpdateCurrent(float time);
        /// Steps back to the first keyframe at or after `time`.
        void UpdateBackward(float time);
        /// The keyframe at exactly that time, or -1.
        int BinarySearch(float time) const;

        /// Applies the value unless it is the one applied last.
        void DoUpdate(UIAnim& animation, float value);
        /// Writes the value to the target.
        void OnUpdate(UIAnim& animation, float value) const;

    private:
        bool CaptureForward(UIAnim& animation, float time);
        bool CaptureBackward(UIAnim& animation, float time);
        void Finish(UIAnim& animation, float value);
        void ClearNestedStatus();

        int position_ = 0;
        bool done_ = false;
        bool isCaptured_ = false;
        float prevValue_ = 0;
    };

    // Set by the scene.
    std::vector<Curve> curves;
    float totalDuration = 0;  ///< Seconds; see UpdateTotalDuration.
    bool loop = false;
    bool pingpong = false;
    bool playAutomatically = false;  ///< Plays whenever it is enabled.

    static float GetSysTime();

    std::vector<Curve>& Curves() { return curves; }
    int Count() const { return static_cast<int>(curves.size()); }
    int Last() const { return Available() ? Count() - 1 : 0; }
    bool Available() const { return !curves.empty(); }
    /// Null outside the curves.
    Curve* Item(int index) { return index >= 0 && index < Count() ? &curves[index] : nullptr; }

    /// Builds every keyframe's easing now, so that none is built during a play.
    void OptimizeInterpolator();

    float TotalDuration() const { return totalDuration; }
    /// Makes it the time of the latest keyframe.
    void UpdateTotalDuration();

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool PingPong() const { return pingpong; }
    void SetPingPong(bool value) { pingpong = value; }
    bool PlayAutomatically() const { return playAutomatically; }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }
    const ExtraListener& OnExtraListener() const { return onExtra_; }
    void SetOnExtraListener(ExtraListener listener) { onExtra_ = std::move(listener); }

    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return playing_ && paused_; }

    // The time rises from 0 on both legs of a ping-pong. None of these four samples.
    float CurrentTime() const { return currentTime_; }
    void SetCurrentTime(float time);
    float NormalizedTime() const;
    void SetNormalizedTime(float fraction);

    // These clear a pause; they neither sample nor start or stop playing.
    void Rewind();
    void FastFoward();

    /// From the start when stopped, from where it is when paused. The first sample is the next frame's.
    void Play();
    void Pause();
    void Stop() { playing_ = paused_ = false; }
    /// These show the first frame at once.
    void RewindPlay();
    void RewindStop();

    /// Shows the current time.
    void Sample();
    /// The same without moving any curve's cursor.
    void Capture();

    /// The turn at the end of a ping-pong's leg; false when the animation has ended.
    bool ChangePingpong(float sysTime);

protected:
    void WhenBuilt() override { OptimizeInterpolator(); }
    void WhenEnabled() override;
    void WhenDisabled() override { Pause(); }
    void EachFrame() override;

private:
    /// Lets the clock go on from the current time.
    void Anchor(float sysTime);

    float speed_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    float anchorTime_ = 0;    ///< The frame time at the last anchoring.
    float timeAtAnchor_ = 0;  ///< The animation's time then.
    float currentTime_ = 0;
    bool foward_ = true;
    ExtraListener onExtra_;
};

}  // namespace Ext::Quelt3D::UI
