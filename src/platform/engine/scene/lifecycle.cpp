/*
 * Turns changes to node flags into component hooks and runs the frame's start and update passes.
 * Refresh works out which nodes are active, then creates, enables or disables their components;
 * enabling also queues a component for StartPending and the per-frame lists. Destruction has two
 * steps: Destroy runs the last hooks and moves ownership to a list, and FreeDestroyed deletes
 * later, so raw pointers in walks still under way stay valid. All of it shares one Tree, and hooks
 * may re-enter these methods, so state is written before a hook is called and checked again after
 * it.
 */
#include "platform/engine/scene/lifecycle.h"

#include <algorithm>

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

struct Doomed {
    Ref<Tracked> target;
    double time;
};

struct Tree {
    /// Room for the busiest scene, so that switching on a pooled element in mid-play does not grow a list.
    static constexpr size_t LIST_CAPACITY = 2048;

    Tree() {
        for (auto* list : {&unstarted, &eachFrame, &lateEachFrame}) list->reserve(LIST_CAPACITY);
    }

    std::vector<std::unique_ptr<Node>> roots;
    uint64_t revision = 0;
    std::vector<Ref<Component>> unstarted, eachFrame, lateEachFrame;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Tracked>> destroyed;
    std::vector<Component*> snapshots;  ///< Every live Snapshot's components, innermost last.
};

/// Never destroyed: World::Reset ends the tree in order, and the process's exit must not do it out of order.
Tree& TheTree() {
    static auto& tree = *new Tree;
    return tree;
}

}  // namespace

/// The components of a node or branch as they were, to walk while hooks change the tree. Snapshots share one buffer,
/// so that switching nodes on and off allocates nothing.
class Lifecycle::Snapshot {
public:
    enum class Filter { All, OwnFlagSet };

    // The buffer works as a stack. If an outer snapshot holds slots 0 to 2, one taken inside its
    // hook starts at 3 and cuts the buffer back to 3 when it ends, so snapshots must end in
    // reverse order.
    Snapshot(Node& node, Reach reach, Filter filter) : begin_(Buffer().size()) {
        Take(node, reach, filter);
        end_ = Buffer().size();
    }

    ~Snapshot() { Buffer().resize(begin_); }

    template <class Visit>
    void ForEach(Visit visit) const {
        // Walks by index because a hook may take a snapshot of its own, and the growing buffer may
        // then move.
        for (size_t i = begin_; i < end_; ++i) {
            Component& component = *Buffer()[i];
            if (!component.IsDestroyed()) Log::Guard([&] { visit(component); });
        }
    }

private:
    static std::vector<Component*>& Buffer() { return TheTree().snapshots; }

    static void Take(Node& node, Reach reach, Filter filter) {
        for (const auto& component : node.components_) Buffer().push_back(component.get());
        if (reach == Reach::Node) return;
        for (const auto& child : node.children_) {
            if (filter == Filter::All || child->active_) Take(*child, reach, filter);
        }
    }

    size_t begin_, end_;
};

std::vector<std::unique_ptr<Node>>& Lifecycle::Roots() {
    return TheTree().roots;
}

uint64_t Lifecycle::Revision() {
    return TheTree().revision;
}

void Lifecycle::MarkActive(Node& node, bool parentActive) {
    const bool active = parentActive && node.active_ && !node.held_;
    // A node's state depends only on its parent's state and its own flags, so when it has not
    // changed, nothing below it has either. A child whose own flag is off stops the walk in the
    // same way.
    if (active == node.activeInTree_) return;
    node.activeInTree_ = active;
    for (const auto& child : node.children_) MarkActive(*child, active);
}

void Lifecycle::Refresh(Node& node) {
    const bool wasActive = node.activeInTree_;
    // The whole branch is marked before the first hook runs, so hooks see the final state of every
    // node in it.
    MarkActive(node, !node.parent_ || node.parent_->activeInTree_);
    if (node.activeInTree_ == wasActive) return;

    ++TheTree().revision;
    const Snapshot branch(node, Reach::Branch, Snapshot::Filter::OwnFlagSet);
    // Every component of the branch is created before any is enabled, so WhenEnabled can rely on
    // its neighbours' WhenCreated having been called. Both steps read the current flags again, in
    // case an earlier hook switched the branch back.
    branch.ForEach(Create);
    branch.ForEach([](Component& component) { Refresh(component); });
}

void Lifecycle::Create(Component& component) {
    if (component.created_ || component.destroying_ || !component.node_->activeInTree_) return;
    // Set before the hook, so that a Refresh from inside WhenCreated does not create the component
    // twice.
    component.created_ = true;
    component.WhenCreated();
}

void Lifecycle::Refresh(Component& component) {
    // Tasks stop when the node is inactive, even if the component was not running. Disabling a
    // component on an active node does not stop them here.
    if (!component.node_->activeInTree_) component.StopAllTasks();

    const bool run = component.created_ && component.IsActiveAndEnabled();
    if (run == component.running_) return;
    component.running_ = run;

    Tree& tree = TheTree();
    ++tree.revision;
    if (!run) {
        Log::Guard([&] { component.WhenDisabled(); });
        return;
    }

    // The flag keeps one entry per component: switching it on, off and on again before its start
    // leaves a single place in the list.
    if (!component.started_ && !std::exchange(component.startListed_, true)) tree.unstarted.push_back(component);
    const auto subscribe = [&](Component::Subscription& subscription, std::vector<Ref<Component>>& list) {
        // An entry outlives a short pause, since `listed` is cleared only when RunList sweeps. A
        // component switched off and on between sweeps is therefore not listed twice.
        if (subscription.wanted && !std::exchange(subscription.listed, true)) list.push_back(component);
    };
    subscribe(component.eachFrame_, tree.eachFrame);
    subscribe(component.lateEachFrame_, tree.lateEachFrame);
    Log::Guard([&] { component.WhenEnabled(); });
}

void Lifecycle::Added(Component& component) {
    Log::Guard([&] { Create(component); });
    Refresh(component);
}

void Lifecycle::ChildrenChanged(Node* parent) {
    ++TheTree().revision;
    if (parent) Notify(*parent, Reach::Node, [](Component& component) { component.WhenChildrenChanged(); });
}

void Lifecycle::Notify(Node& node, Reach reach, void (*hook)(Component&)) {
    if (!node.activeInTree_) return;
    Snapshot(node, reach, Snapshot::Filter::OwnFlagSet).ForEach([hook](Component& component) {
        // Checked for each component, because an earlier hook may have switched off part of the
        // branch.
        if (component.created_ && component.node_->activeInTree_) hook(component);
    });
}

void Lifecycle::FinishBuilding(Node& node) {
    Snapshot(node, Reach::Branch, Snapshot::Filter::All).ForEach([](Component& component) {
        // Nodes whose own flag is off are included, and `built_` keeps a component from hearing
        // this twice when a branch built earlier lies inside this one.
        if (!std::exchange(component.built_, true)) component.WhenBuilt();
    });
}

void Lifecycle::Release(Node& node) {
    // A branch destroyed while it was being built stays held, so releasing it cannot wake it.
    node.held_ = node.destroying_;
    Refresh(node);
}

void Lifecycle::Retire(Component& component) {
    // Set first, so that Create refuses the component from here on and a nested call returns at
    // once.
    if (std::exchange(component.destroying_, true)) return;
    Refresh(component);
    component.StopAllTasks();
    // A component that was never created gets no WhenDestroyed.
    if (component.created_) Log::Guard([&] { component.WhenDestroyed(); });
}

// Descendants stay in their parents' lists, so ownership of the branch moves with its top node
// alone. The flag makes a later Destroy on any node in it return early.
void Lifecycle::ExpireBranch(Node& node) {
    node.destroying_ = true;
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
    for (const auto& child : node.children_) ExpireBranch(*child);
}

void Lifecycle::Destroy(Node& node) {
    if (std::exchange(node.destroying_, true)) return;
    // Holding the node makes Refresh switch the branch off, so running components are disabled
    // before any is retired.
    node.held_ = true;
    Refresh(node);
    Snapshot(node, Reach::Branch, Snapshot::Filter::All).ForEach(Retire);

    // A hook may have destroyed an ancestor, which took this branch with it.
    if (node.IsDestroyed()) return;
    ExpireBranch(node);
    // Detach finds the owning list through `parent_`, so the parent is cleared only afterwards.
    TheTree().destroyed.push_back(node.Detach());
    ChildrenChanged(std::exchange(node.parent_, nullptr));
}

void Lifecycle::Destroy(Component& component) {
    if (component.destroying_) return;
    Retire(component);
    // The hook may have destroyed the whole node, whose entry in `destroyed` then already owns
    // this component.
    if (component.IsDestroyed()) return;
    component.Expire();

    auto& components = component.node_->components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    TheTree().destroyed.push_back(std::move(*place));
    components.erase(place);
    ++TheTree().revision;
}

void Lifecycle::DestroyLater(Tracked& nodeOrComponent, float delay) {
    TheTree().doomed.push_back({nodeOrComponent, Time::PreciseNow() + delay});
}

void Lifecycle::DestroyDue() {
    auto& doomed = TheTree().doomed;
    // The size is read on each turn, so what a hook dooms with no delay can still go in this pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time > Time::PreciseNow()) continue;
        // Emptying the entry marks it as spent for the sweep below, and the local copy stays valid
        // if a hook makes the list grow.
        const Ref<Tracked> target = std::exchange(doomed[i].target, nullptr);
        if (const auto node = target.As<Node>()) Destroy(*node);
        if (const auto component = target.As<Component>()) Log::Guard([&] { component->DestroyNow(); });
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::FreeDestroyed() {
    // A destructor may destroy more, such as the prototype of a prefab that it held.
    auto& destroyed = TheTree().destroyed;
    for (size_t i = 0; i < destroyed.size(); ++i) {
        // Moved out before it is deleted, since its destructor may add to the list and so move its
        // slots.
        const std::unique_ptr<Tracked> freed = std::move(destroyed[i]);
    }
    destroyed.clear();
}

void Lifecycle::StartPending() {
    auto& unstarted = TheTree().unstarted;
    const auto order = [](const Ref<Component>& component) { return component ? component->startOrder_ : 0; };

    // Components that a start enables form the next round.
    for (size_t next = 0; next < unstarted.size();) {
        // The round ends here, whatever a start adds. With orders 5, 0, 5 the round runs 0, 5, 5,
        // equals in the order they were enabled; one of order -1 added meanwhile still waits for
        // the next round.
        const size_t end = unstarted.size();
        const auto round = std::ranges::subrange(unstarted.begin() + next, unstarted.end());
        if (!std::ranges::is_sorted(round, {}, order)) std::ranges::stable_sort(round, {}, order);

        for (; next < end; ++next) {
            Component* component = unstarted[next].Get();
            if (!component) continue;
            // Cleared even when the component is not running, so that enabling it later lists it
            // again.
            component->startListed_ = false;
            if (!component->running_) continue;
            component->started_ = true;
            Log::Guard([&] { component->WhenStarted(); });
        }
    }
    unstarted.clear();
}

void Lifecycle::RunList(std::vector<Ref<Component>>& list, Component::Subscription Component::* subscription,
                        void (Component::*hook)()) {
    // The count is fixed beforehand, so components listed by a hook wait for the next call. Those
    // not yet started are passed over but keep their place.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running_ && component->started_) Log::Guard([&] { (component->*hook)(); });
    }
    // Sweeping waits until the walk is over, so indices hold during it. `listed` must be cleared
    // along with the entry, or enabling the component again would not list it.
    for (Ref<Component>& component : list) {
        if (!component || component->running_) continue;
        (*component.*subscription).listed = false;
        component = nullptr;
    }
    std::erase(list, nullptr);
}

void Lifecycle::RunEachFrame() {
    RunList(TheTree().eachFrame, &Component::eachFrame_, &Component::EachFrame);
}

void Lifecycle::RunLateEachFrame() {
    RunList(TheTree().lateEachFrame, &Component::lateEachFrame_, &Component::LateEachFrame);
}

}  // namespace Engine
