/*
 * Edits the two-bit tangent modes packed in a key's word, and applies one mode to a whole curve.
 */
#include "toolkit/engine/animation_curve_utility.h"

#include "toolkit/components/entry_at.h"

namespace Ext::Quelt3D::AnimationCurveUtility {

// Clears the side's two bits, then sets them: Right with Linear (2) turns 31 into 7, then 7 | 16 =
// 23.
int GetNewTangentKeyMode(int currentTangentMode, TangentDirection leftRight, TangentMode mode) {
    const int shift = leftRight == TangentDirection::Left ? 1 : 3;
    return (currentTangentMode & ~(0b11 << shift)) | static_cast<int>(mode) << shift;
}

void SetLinear(Engine::TangentCurve& curve, TangentMode mode) {
    for (int i = 0; i < CountOf(curve.keys); ++i) {
        int& word = curve.keys[i].tangentMode;
        word = GetNewTangentKeyMode(word, TangentDirection::Left, mode);
        word = GetNewTangentKeyMode(word, TangentDirection::Right, mode);
        curve.SmoothTangents(i, 0);
    }
}

}  // namespace Ext::Quelt3D::AnimationCurveUtility
