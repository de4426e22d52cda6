#pragma once

#include <string>

#include "platform/engine/scene/task.h"
#include "platform/runtime/ref.h"

namespace Engine {

class Node;
class RectTransform;
class Transform;

/// A piece of behaviour on a node, made with Node::Add or Builder::Add. Its constructor runs before it has a node:
/// set-up belongs in the hooks. What a hook throws is logged and stops nothing else.
///
/// A destroyed component's memory lasts to the end of the frame, so a method may destroy its own node and return.
class Component : public Tracked {
public:
    Node& GetNode() const { return *node_; }
    Transform& GetTransform() const;
    /// Throws on a node with a plain transform.
    RectTransform& GetRectTransform() const;
    /// The node's name.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the tree.
    bool IsActiveAndEnabled() const;
    /// Whether WhenCreated has been called.
    bool IsCreated() const { return created_; }

    /// Among the components that start in one frame, lower orders start first. The default is 0.
    void SetStartOrder(int order) { startOrder_ = order; }

    /// Runs `routine` now, up to its first wait. The task ends when this component is destroyed or its node stops
    /// being active; on an inactive node nothing runs and the handle is empty.
    Task StartTask(Routine routine);
    void StopAllTasks();

    /// Destroys this component alone, at the end of the frame or after `delay` seconds. A transform only goes with its
    /// node.
    void Destroy(float delay = 0);
    void DestroyNow();

    /// "name (class)".
    virtual std::string ToString() const;

    // Called by the frame loop, and only on classes that override them. Public here so that Node::Add can tell;
    // overrides may be protected.
    virtual void EachFrame() {}
    virtual void LateEachFrame() {}

protected:
    /// A builder has just added it, before it can be created; its scene fields are not yet set.
    virtual void WhenPlaced() {}
    /// The recipe that added it has ended; nothing of that recipe is active yet.
    virtual void WhenBuilt() {}

    /// Once, when the node first becomes active, enabled or not. When a branch becomes active, all of it is created
    /// (parents first) before any of it is enabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, from the frame loop, before the first per-frame hook.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after WhenCreated. References to everything that is destroyed with it still hold.
    virtual void WhenDestroyed() {}

    // These reach created components on active nodes, enabled or not.

    /// The node or one of its ancestors has a new parent.
    virtual void WhenParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void WhenChildrenChanged() {}
    /// The node's rectangle has a new size or pivot.
    virtual void WhenResized() {}
    virtual void WhenPaused(bool /*paused*/) {}
    /// The application is about to end; everything is still alive.
    virtual void WhenQuitting() {}

private:
    friend class Builder;
    friend class Lifecycle;
    friend class Node;
    friend class RectTransform;
    friend class World;

    /// One per-frame hook: whether the class overrides it, and whether the frame loop's list holds this component.
    struct Subscription {
        bool wanted = false;
        bool listed = false;
    };

    Node* node_ = nullptr;
    int startOrder_ = 0;
    bool enabled_ = true;
    bool built_ = false;
    bool created_ = false;
    bool running_ = false;  ///< Between WhenEnabled and WhenDisabled.
    bool started_ = false;
    bool startListed_ = false;
    bool destroying_ = false;
    bool hasTasks_ = false;
    Subscription eachFrame_, lateEachFrame_;
};

}  // namespace Engine
