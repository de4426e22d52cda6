#pragma once

namespace Engine {

/// Frame time, in seconds. All but the real times stand still during a frame.
class Time {
public:
    /// A longer frame counts as this long, so that a stall does not skip animations.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// The last frame's length, times the scale.
    static float Delta();
    /// Delta averaged over the last few frames.
    static float SmoothDelta();
    /// The last frame's real length, however long.
    static float UnscaledDelta();

    /// The sum of every Delta.
    static float Now();
    static double PreciseNow();
    /// The sum of every UnscaledDelta.
    static float UnscaledNow();
    /// Real time since start-up, read at the call.
    static float RealNow();
    static double PreciseRealNow();

    static float Scale();
    static void SetScale(float scale);

    static int FrameCount();

private:
    friend class World;

    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine
