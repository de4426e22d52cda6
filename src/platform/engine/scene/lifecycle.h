#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/scene/component.h"

namespace Engine {

/// Owns the tree and calls the components' hooks. Internal to the scene code: the rest goes through Node and World.
class Lifecycle {
public:
    enum class Reach { Node, Branch };

    static std::vector<std::unique_ptr<Node>>& Roots();
    static uint64_t Revision();

    /// Brings a branch, or one component, in line with its flags and calls the hooks that follow.
    static void Refresh(Node& node);
    static void Refresh(Component& component);
    static void Added(Component& component);
    static void ChildrenChanged(Node* parent);

    /// Calls `hook` on the created components of active nodes.
    static void Notify(Node& node, Reach reach, void (*hook)(Component&));

    /// Tells a held branch that its recipe has ended.
    static void FinishBuilding(Node& node);
    /// Lets a held branch become active.
    static void Release(Node& node);

    static void Destroy(Node& node);
    static void Destroy(Component& component);
    static void DestroyLater(Tracked& nodeOrComponent, float delay);
    /// Destroys what is due, without freeing it.
    static void DestroyDue();
    /// Frees what was destroyed. Only the frame loop may, when no hook is on the stack.
    static void FreeDestroyed();

    static void StartPending();
    static void RunEachFrame();
    static void RunLateEachFrame();

private:
    class Snapshot;

    static void MarkActive(Node& node, bool parentActive);
    static void Create(Component& component);
    static void Retire(Component& component);
    static void ExpireBranch(Node& node);
    static void RunList(std::vector<Ref<Component>>& list, Component::Subscription Component::* subscription,
                        void (Component::*hook)());
};

}  // namespace Engine
