#pragma once

namespace Engine {

/// How a list's jump spreads over its time.
enum class JumpCurve { Immediate, Linear, OutSine, OutCubic, OutQuart, InOutSine };

/// The part of the way that is done at `time`, both 0..1.
float ProgressOf(JumpCurve curve, float time);

}  // namespace Engine
