#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/engine/receiver.h"

namespace Engine {
class Canvas;
}

// Look-ups in the scene tree. A path is child names joined by '/', and the empty path is the receiver itself. A
// missing receiver or node gives nothing. Inactive nodes count unless a helper says otherwise.
namespace Ext::Quelt3D::QueltExtension {

template <class T>
using Refs = std::vector<Engine::Ref<T>>;

Engine::Ref<Engine::Node> FindObject(const Receiver& receiver, std::string_view path);
Engine::Ref<Engine::Transform> FindTransform(const Receiver& receiver, std::string_view path);
/// The nearest canvas at or above the receiver.
Engine::Ref<Engine::Canvas> GetParentCanvas(const Receiver& component);

template <class T>
Engine::Ref<T> FindComponent(const Receiver& receiver, std::string_view path = {}) {
    const auto node = FindObject(receiver, path);
    return node ? node->Get<T>() : nullptr;
}

template <class T>
Refs<T> FindComponents(const Receiver& receiver, std::string_view path = {}) {
    const auto node = FindObject(receiver, path);
    return node ? node->GetAll<T>() : Refs<T>();
}

/// Of the node at `path` and all its descendants, depth first; as are the next two.
template <class T>
Refs<T> FindComponentsInChildren(const Receiver& receiver, std::string_view path = {}) {
    const auto node = FindObject(receiver, path);
    return node ? node->GetAllInChildren<T>() : Refs<T>();
}

Refs<Engine::Transform> FindTransformsInChildren(const Receiver& receiver, std::string_view path = {});
Refs<Engine::Node> FindObjectsInChildren(const Receiver& receiver, std::string_view path = {});

/// The T nearest to the top of the tree, at or above the target.
template <class T>
Engine::Ref<T> GetComponentInParentRoot(const Receiver& target) {
    Engine::Ref<T> topmost;
    for (const Engine::Node* node = target.Get(); node; node = node->RawParent()) {
        if (Engine::Ref<T> found = node->Get<T>()) topmost = found;
    }
    return topmost;
}

namespace Detail {

template <class T>
void CollectTopmost(const Engine::Node& node, bool includeInactive, Refs<T>& all) {
    if (!includeInactive && !node.IsActive()) return;

    if (Engine::Ref<T> found = node.Get<T>()) return all.push_back(found);
    for (const auto& child : node.Children()) CollectTopmost(*child, includeInactive, all);
}

}  // namespace Detail

/// The first T of each branch going down, and nothing below it. Without `includeInactive`, a node whose own flag is
/// off hides its whole branch.
template <class T>
Refs<T> GetComponentsInFirstChildren(const Receiver& target, bool childrenOnly, bool includeInactive) {
    Refs<T> all;
    if (target && childrenOnly) {
        for (const auto& child : target->Children()) Detail::CollectTopmost(*child, includeInactive, all);
    } else if (target) {
        Detail::CollectTopmost(*target, includeInactive, all);
    }
    return all;
}

// Descendants whose name equals `name` or, in the Partial forms, contains it. A node's children come before anything
// deeper, but one child's whole branch comes before the next child's.

Engine::Ref<Engine::Transform> Search(const Receiver& target, std::string_view name);
Engine::Ref<Engine::Transform> SearchPartial(const Receiver& target, std::string_view name);
Refs<Engine::Transform> SearchAll(const Receiver& target, std::string_view name);
Refs<Engine::Transform> SearchPartialAll(const Receiver& target, std::string_view name);

/// Direct children only.
Refs<Engine::Transform> FindAll(const Receiver& target, std::string_view name);
Refs<Engine::Transform> FindPartialAll(const Receiver& target, std::string_view name);

/// The path from the top of the tree, less its `skipParent` topmost ancestors.
std::string GetHirarchyPath(const Receiver& target, int skipParent = 0);

}  // namespace Ext::Quelt3D::QueltExtension
