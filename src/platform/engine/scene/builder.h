#pragma once

#include <string>

#include "platform/engine/scene/node.h"
#include "platform/runtime/delegate.h"

namespace Engine {

class Builder;

/// Describes a branch by building it under the root that it is given.
using Recipe = Delegate<void(Builder)>;

/// Lays out one node of a branch that is not yet active, so that every reference is wired before any hook runs. A
/// cheap handle, passed by value. Distances are in design units, and a new child is centred and 100 x 100.
///
///     Builder bar = root.Child("Bar").FillX().Top().Height(64);
///     view.back = bar.Child("Back").Left(48).Size(56, 56).Add<Button>();
///
/// Each placing word touches only its own axis, so they combine in any order.
class Builder {
public:
    /// Builds a branch, last under `parent` or at the top of the current scene, then lets it become active.
    static Ref<Node> Build(std::string name, const Ref<Node>& parent, const Recipe& recipe);

    explicit Builder(Node& node) : node_(&node) {}

    Node& GetNode() const { return *node_; }
    RectTransform& GetRectTransform() const { return node_->GetRectTransform(); }

    operator Ref<Node>() const { return node_; }
    operator Ref<Transform>() const { return node_->GetTransform(); }
    operator Ref<RectTransform>() const { return GetRectTransform(); }

    Builder Child(std::string name) const;
    /// A child with a plain transform.
    Builder PlainChild(std::string name) const;
    /// An existing descendant; throws when there is none.
    Builder Find(std::string_view path) const;

    /// On a node that is already active, the component is placed before it is created.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) const {
        return node_->Make<T>(true, std::forward<Args>(args)...);
    }

    /// The node's T, added if it has none.
    template <std::derived_from<Component> T>
    T& Ensure() const {
        const Ref<T> existing = node_->Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// Stretches over the parent, less the margins.
    Builder Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
    Builder Fill(float left, float top, float right, float bottom) const;
    Builder FillX(float left = 0, float right = 0) const;
    Builder FillY(float top = 0, float bottom = 0) const;

    /// Hangs the node's edge `margin` inside the same edge of the parent, and pivots it there.
    Builder Left(float margin = 0) const;
    Builder Right(float margin = 0) const;
    Builder Top(float margin = 0) const;
    Builder Bottom(float margin = 0) const;

    /// Hangs the node's centre at this offset from the parent's.
    Builder Centre(float x = 0, float y = 0) const;
    Builder CentreX(float x = 0) const;
    Builder CentreY(float y = 0) const;

    /// The size delta: the size, on an axis that does not stretch.
    Builder Size(float width, float height) const;
    Builder Size(Vec2 size) const { return Size(size.x, size.y); }
    Builder Width(float width) const;
    Builder Height(float height) const;

    /// The anchored position; on a plain node, the local one.
    Builder At(float x, float y) const;
    Builder Anchors(Vec2 min, Vec2 max) const;
    Builder Anchor(float x, float y) const { return Anchors({x, y}, {x, y}); }
    Builder Pivot(float x, float y) const;
    Builder Scale(float scale) const;
    /// Anticlockwise.
    Builder Rotate(float degrees) const;

    /// Leaves the node's own flag off.
    Builder Inactive() const;
    Builder Tag(std::string tag) const;

private:
    friend class Prefab;
    friend class SceneBuilder;

    /// Runs `recipe` on a new node that stays held inactive. If it throws, the node is destroyed.
    static Node& BuildHeld(std::string name, Node* parent, const Recipe& recipe);

    Builder Hang(int axis, float fraction, float offset) const;
    Builder Stretch(int axis, float lowMargin, float highMargin) const;

    Node* node_;
};

}  // namespace Engine
