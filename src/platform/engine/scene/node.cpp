/*
 * Builds, moves and searches the tree of nodes. The owning pointer of a node sits in its parent's
 * child list, or in Lifecycle's roots at the top, and `parent_` decides which. Methods that move a
 * node take that pointer out, insert it elsewhere and then let Lifecycle update activity and call
 * hooks. Paths, scene names and ancestry are read by climbing `parent_`, so a move leaves no
 * stored copies to correct below.
 */
#include "platform/engine/scene/node.h"

#include <algorithm>

#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/scenes.h"

namespace Engine {

// The transform is added first and so stays at the front of the components. The node is not active
// yet, so nothing is created until Insert refreshes it.
Node::Node(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {
    if (kind == Kind::Rect) {
        transform_ = &Add<RectTransform>();
    } else {
        transform_ = &Add<Transform>();
    }
}

Node& Node::Create(std::string name, const Ref<Node>& parent, Kind kind) {
    return Insert(std::move(name), parent.Get(), kind, false);
}

Node& Node::Insert(std::string name, Node* parent, Kind kind, bool held) {
    Node& node = *new Node(std::move(name), kind);
    // The parent must be set before Siblings picks the owning list, and `held_` before Refresh,
    // which would otherwise create the components of a node still being built.
    node.parent_ = parent;
    node.held_ = held;
    if (!parent) node.scene_ = Scenes::Current();
    node.Siblings().emplace_back(&node);
    node.transform_->Refit();
    Lifecycle::Refresh(node);
    Lifecycle::ChildrenChanged(parent);
    return node;
}

void Node::Adopt(Component* component, bool eachFrame, bool lateEachFrame, bool placed) {
    components_.emplace_back(component);
    component->node_ = this;
    // Both flags must be set before Added, because enabling the component there reads them to list
    // it for the frame passes.
    component->eachFrame_.wanted = eachFrame;
    component->lateEachFrame_.wanted = lateEachFrame;
    if (placed) component->WhenPlaced();
    Lifecycle::Added(*component);
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + '/' + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    Lifecycle::Refresh(*this);
}

RectTransform& Node::GetRectTransform() const {
    if (kind_ != Kind::Rect) throw NullError("NODE:NO_RECT_TRANSFORM:" + Path());
    return static_cast<RectTransform&>(*transform_);
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPlace) {
    Node* const from = parent_;
    Node* const to = parent.Get();
    if (to == from || IsDestroyed()) return;
    // Under its own descendant the branch would form a ring, cut off from the roots.
    if (to && to->IsWithin(*this)) throw ArgumentError("NODE:PARENT_IS_DESCENDANT:" + Path());

    const Vec3 position = transform_->WorldPosition();
    const Quat rotation = transform_->WorldRotation();
    const Vec3 scale = transform_->WorldScale();

    // Read while the old parent is still in place: a node moved to the top keeps the scene of the
    // branch it left, which its own `scene_` may not name.
    scene_ = SceneName();
    std::unique_ptr<Node> self = Detach();
    parent_ = to;
    Siblings().push_back(std::move(self));
    transform_->Invalidate();
    transform_->Refit();

    if (keepWorldPlace) {
        const Vec3 above = to ? to->transform_->WorldScale() : Vec3(1.0f);
        transform_->SetWorldPosition(position);
        transform_->SetWorldRotation(rotation);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the
        // parent's scale is 0 the quotient is useless, so the mask picks the present local scale
        // instead.
        transform_->SetLocalScale(glm::mix(scale / above, transform_->LocalScale(), glm::equal(above, Vec3(0.0f))));
    }

    Lifecycle::Refresh(*this);
    Lifecycle::Notify(*this, Lifecycle::Reach::Branch, [](Component& component) { component.WhenParentChanged(); });
    Lifecycle::ChildrenChanged(from);
    Lifecycle::ChildrenChanged(to);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw RangeError("NODE:NO_CHILD:" + Path() + ':' + std::to_string(index));
    return *children_[index];
}

Ref<Node> Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);

    const size_t slash = path.find('/');
    // "Panel/Ok" looks for a child "Panel" and passes "Ok" on; without a slash the rest is empty
    // and the child itself is the result.
    const std::string_view rest = slash == path.npos ? std::string_view() : path.substr(slash + 1);
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // A failed search goes on to the next child of the same name, so a second "Panel" is tried
        // when the first has no "Ok".
        if (Ref<Node> found = child->Find(rest)) return found;
    }
    return {};
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    auto& siblings = Siblings();
    // The index is the place after the move: in A, B, C, sending A to 2 leaves B, C and then
    // inserts at the end. MoveToLast passes the size and relies on this clamp.
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == SiblingIndex()) return;

    std::unique_ptr<Node> self = Detach();
    siblings.insert(siblings.begin() + index, std::move(self));
    Lifecycle::ChildrenChanged(parent_);
}

void Node::MoveToLast() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

const std::string& Node::SceneName() const {
    return Top().scene_;
}

void Node::KeepAcrossScenes() {
    // Clearing the name at the top is enough, since every node below reads it from there.
    const_cast<Node&>(Top()).scene_.clear();
}

void Node::Destroy(float delay) {
    Lifecycle::DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    Lifecycle::Destroy(*this);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : Lifecycle::Roots();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // The caller must store the result, or the node is deleted with it. `parent_` is left as it
    // was.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

const Node& Node::Top() const {
    return parent_ ? parent_->Top() : *this;
}

}  // namespace Engine
