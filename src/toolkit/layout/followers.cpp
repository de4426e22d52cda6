#include "toolkit/layout/followers.h"

#include "toolkit/engine/transform_helpers.h"

namespace Ext::Quelt3D {

using Engine::Ref;
using Engine::Transform;
using Engine::Vec3;

void FollowingComponent::LateEachFrame() {
    if (autoUpdate) UpdateLayout();
}

void FollowThis::UpdateLayout() {
    Follow(GetTransform(), followers, updateScale, updateRotation, updatePosition, coordinate == CoordinateType::World);
}

void FollowThis::Follow(const Ref<Transform>& target, std::span<const Ref<Transform>> followers, bool updateScale,
                        bool updateRotation, bool updatePosition, bool world) {
    if (!target) return;

    const Vec3 scale = target->LocalScale();
    const Vec3 parentScale = GetParentScale(*target);
    const Engine::Quat rotation = world ? target->WorldRotation() : target->LocalRotation();
    const Vec3 position = world ? target->WorldPosition() : target->LocalPosition();

    for (const auto& follower : followers) {
        if (!follower) continue;

        if (world) {
            if (updateScale) SetWorldScale(*follower, scale, parentScale);
            if (updateRotation) follower->SetWorldRotation(rotation);
            if (updatePosition) follower->SetWorldPosition(position);
        } else {
            if (updateScale) follower->SetLocalScale(scale);
            if (updateRotation) follower->SetLocalRotation(rotation);
            if (updatePosition) follower->SetLocalPosition(position);
        }
    }
}

Vec3 FollowThis::GetParentScale(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? parent->WorldScale() : Vec3(1);
}

void FollowThis::SetWorldScale(Transform& destTransform, Vec3 sourceLocalScale, Vec3 sourceParentScale) {
    destTransform.SetLocalScale(sourceLocalScale *
                                QueltExtension::ScaleRatio(sourceParentScale, GetParentScale(destTransform)));
}

void Follower::UpdateLayout() {
    const Ref<Transform> followBuffer[] = {GetTransform()};
    FollowThis::Follow(target, followBuffer, updateScale, updateRotation, updatePosition,
                       coordinate == CoordinateType::World);
}

}  // namespace Ext::Quelt3D
