#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/transform.h"

namespace Engine {

class Canvas;
class Graphic;
class GroupAlpha;
class RectMask;

/// The components that drawing looks for on every node of every frame. They enter and leave it themselves.
struct DrawParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    GroupAlpha* group = nullptr;
    RectMask* mask = nullptr;
};

/// A named place in the scene tree, with ordered children and ordered components. The tree owns it; everyone else
/// keeps a Ref. Look-ups go by base class or interface and include inactive nodes.
class Node final : public Tracked {
public:
    enum class Kind { Rect, Plain };

    DrawParts drawParts;

    /// A new active node, last under `parent` or at the top of the current scene. Components added to it are created
    /// at once: to wire them first, use Builder::Build.
    static Node& Create(std::string name, const Ref<Node>& parent = {}, Kind kind = Kind::Rect);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the top of the tree down, joined by '/'.
    std::string Path() const;
    std::string ToString() const { return name_; }

    /// The node's own flag.
    bool IsActive() const { return active_; }
    bool IsActiveInTree() const { return activeInTree_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    bool HasRectTransform() const { return kind_ == Kind::Rect; }
    /// Throws on a plain node.
    RectTransform& GetRectTransform() const;

    Ref<Node> Parent() const { return parent_; }
    /// For the engine's own walks; null at the top.
    Node* RawParent() const { return parent_; }
    /// Makes it the last child. It keeps its local values, or with `keepWorldPlace` its place in the world.
    void SetParent(const Ref<Node>& parent, bool keepWorldPlace = false);
    /// True of the node itself too.
    bool IsWithin(const Node& ancestor) const;

    /// Valid until the children change: walk by index where a callback may run.
    std::span<const std::unique_ptr<Node>> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws outside the range.
    Node& Child(int index) const;
    /// The descendant at a path of names such as "Panel/Ok"; the node itself for an empty path.
    Ref<Node> Find(std::string_view path) const;

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast();

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return Make<T>(false, std::forward<Args>(args)...);
    }

    /// The transform comes first. Valid until the components change.
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    /// The nearest T on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (Ref<T> found = node->Get<T>()) return found;
        }
        return {};
    }

    /// The first T on this node or below it, depth first.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all, false);
        return all;
    }

    /// Every T on this node and below it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        Collect(all, true);
        return all;
    }

    /// The scene that the top of this branch belongs to; empty when it outlives scene loads.
    const std::string& SceneName() const;
    /// Lets the whole branch that holds this node outlive scene loads.
    void KeepAcrossScenes();

    /// Destroys the branch at the end of the frame, or after `delay` seconds.
    void Destroy(float delay = 0);
    void DestroyNow();

private:
    friend class Builder;
    friend class Component;
    friend class Lifecycle;
    friend class Prefab;
    friend class SceneBuilder;

    Node(std::string name, Kind kind);

    static Node& Insert(std::string name, Node* parent, Kind kind, bool held);
    /// With `placed`, the component hears that a builder placed it before it can be created.
    template <std::derived_from<Component> T, class... Args>
    T& Make(bool placed, Args&&... args) {
        constexpr bool eachFrame = !requires {
            { &T::EachFrame } -> std::same_as<void (Component::*)()>;
        };
        constexpr bool lateEachFrame = !requires {
            { &T::LateEachFrame } -> std::same_as<void (Component::*)()>;
        };
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, eachFrame, lateEachFrame, placed);
        return *component;
    }

    void Adopt(Component* component, bool eachFrame, bool lateEachFrame, bool placed);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    const Node& Top() const;

    template <class T>
    void Collect(std::vector<Ref<T>>& all, bool deep) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        if (!deep) return;
        for (const auto& child : children_) child->Collect(all, true);
    }

    std::string name_, tag_;
    std::string scene_;  ///< Counts only at the top.
    Kind kind_;
    Node* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    bool active_ = true;
    bool activeInTree_ = false;
    bool held_ = false;  ///< Inactive whatever its flag says: it is being built or destroyed, or is a prototype.
    bool destroying_ = false;
};

}  // namespace Engine
