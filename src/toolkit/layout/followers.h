#pragma once

#include <span>
#include <vector>

#include "toolkit/layout/responsive.h"

namespace Ext::Quelt3D {

/// What FollowThis and Follower share: which values are copied, and when. Copying allocates nothing.
class FollowingComponent : public UI::Responsive {
public:
    enum class CoordinateType { World, Local };

    // Set by the scene.
    CoordinateType coordinate = CoordinateType::World;
    bool updateScale = false;
    bool updateRotation = false;
    bool updatePosition = false;
    bool autoUpdate = true;  ///< Follow late in every frame, not only when the screen's size changes.

    CoordinateType Coordinate() const { return coordinate; }
    void SetCoordinate(CoordinateType value) { coordinate = value; }
    bool UpdateScale() const { return updateScale; }
    void SetUpdateScale(bool value) { updateScale = value; }
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }
    bool UpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool value) { updatePosition = value; }
    bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool value) { autoUpdate = value; }

    /// Follows once, now.
    virtual void UpdateLayout() = 0;

    int Order() const override { return 8; }
    void LateEachFrame() override;

protected:
    void OnResize() override { UpdateLayout(); }
};

/// Makes other transforms copy this node's.
class FollowThis : public FollowingComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Transform>> followers;

    std::vector<Engine::Ref<Engine::Transform>>& Followers() { return followers; }

    void UpdateLayout() override;

    /// Skips missing followers, and does nothing without a target.
    static void Follow(const Engine::Ref<Engine::Transform>& target,
                       std::span<const Engine::Ref<Engine::Transform>> followers, bool updateScale, bool updateRotation,
                       bool updatePosition, bool world);

    /// The parent's world scale; one at the top of the tree.
    static Engine::Vec3 GetParentScale(const Engine::Transform& transform);
    /// Gives the destination the source's world scale, as far as neither is rotated.
    static void SetWorldScale(Engine::Transform& destTransform, Engine::Vec3 sourceLocalScale,
                              Engine::Vec3 sourceParentScale);
};

/// Makes this node copy another's transform.
class Follower : public FollowingComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Transform> target;

    const Engine::Ref<Engine::Transform>& Target() const { return target; }

    void UpdateLayout() override;
};

}  // namespace Ext::Quelt3D
