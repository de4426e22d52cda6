#pragma once

#include "platform/runtime/math.h"

/// Formulas for progress and for moves in the plane.
namespace MathHelper {

/// Runs from `nextProgressPrev` to `nextProgressTarget`, which it reaches after that share of `manualTime`.
float CalculateATS(float currentTime, float startTime, float manualTime, float nextProgressTarget,
                   float nextProgressPrev);
/// The same at the real time since start-up.
float CalculateATS(float startTime, float manualTime, float nextProgressTarget, float nextProgressPrev);

/// A share of the way, which never passes `dest`, whatever `clamp` says.
Engine::Vec2 Translate(Engine::Vec2 cur, Engine::Vec2 dest, float progress, bool clamp = true);
/// A step of the length `power`. With `clamp` it ends at `dest` when that is nearer; without, it may pass it.
Engine::Vec2 Translate4Fixed(Engine::Vec2 cur, Engine::Vec2 dest, float power, bool clamp = true);

}  // namespace MathHelper
