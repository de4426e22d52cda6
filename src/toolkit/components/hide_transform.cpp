#include "toolkit/components/hide_transform.h"

namespace Ext::Quelt3D::QueltExtension {
namespace {

using TransformRef = Engine::Ref<Engine::Transform>;

constexpr float HIDDEN_FROM = 1'000'000;
constexpr float SHIFT = 1'100'000;
constexpr int X = 0;
constexpr int Y = 1;

bool IsHidden(const TransformRef& trans, int axis) {
    return !trans || trans->LocalPosition()[axis] >= HIDDEN_FROM;
}

void SetHidden(const TransformRef& trans, int axis, bool hidden) {
    if (!trans || IsHidden(trans, axis) == hidden) return;
    Engine::Vec3 position = trans->LocalPosition();
    position[axis] += hidden ? SHIFT : -SHIFT;
    trans->SetLocalPosition(position);
}

}  // namespace

void HideTransform(const TransformRef& trans) {
    SetHidden(trans, Y, true);
}

void ShowTransform(const TransformRef& trans) {
    SetHidden(trans, Y, false);
}

bool IsHideTransform(const TransformRef& trans) {
    return IsHidden(trans, Y);
}

void HideTransformVer2(const TransformRef& trans) {
    SetHidden(trans, X, true);
}

void ShowTransformVer2(const TransformRef& trans) {
    SetHidden(trans, X, false);
}

bool IsHideTransformVer2(const TransformRef& trans) {
    return IsHidden(trans, X);
}

}  // namespace Ext::Quelt3D::QueltExtension
