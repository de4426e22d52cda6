#pragma once

#include "platform/engine/animation/tangent_curve.h"

/// A key's tangent-mode word holds the left tangent's mode in bits 1-2 and the right one's in bits 3-4.
namespace Ext::Quelt3D::AnimationCurveUtility {

enum class TangentMode { Editable, Smooth, Linear, Stepped };
enum class TangentDirection { Left, Right };

/// The word with one side's mode replaced.
int GetNewTangentKeyMode(int currentTangentMode, TangentDirection leftRight, TangentMode mode);

/// Gives both sides of every key that mode, and smooths its tangents.
void SetLinear(Engine::TangentCurve& curve, TangentMode mode = TangentMode::Linear);

}  // namespace Ext::Quelt3D::AnimationCurveUtility
