/*
 * Finds nodes, transforms and components in the scene tree, by path or by name. The path look-ups
 * go through `FindObject`, directly or by way of the templates in the header, so a missing
 * receiver is dealt with there. The name searches share two recursive walks, one that stops at the
 * first match and one that gathers them all, and differ only in the name test and the depth they
 * pass. Nothing is cached, so each call walks the tree as it stands.
 */
#include "toolkit/engine/hierarchy_helpers.h"

#include "platform/engine/graphics/canvas.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Node;
using Engine::Ref;
using Engine::Transform;

namespace {

using NameTest = bool (*)(const Node&, std::string_view);

enum class Depth { Children, Descendants };

bool IsNamed(const Node& node, std::string_view name) {
    return node.Name() == name;
}

bool NameContains(const Node& node, std::string_view name) {
    // An empty name is contained in every name, so it matches all nodes.
    return node.Name().find(name) != std::string::npos;
}

// Goes over the children twice, first to test them all and only then to descend. If the first
// child holds a match and the second child is one itself, the second child is returned.
Ref<Transform> First(const Node& node, NameTest matches, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (matches(*child, name)) return child->GetTransform();
    }
    for (const auto& child : node.Children()) {
        if (Ref<Transform> found = First(*child, matches, name)) return found;
    }
    return nullptr;
}

// Visits nodes in the same order as `First`, so the first entry of a full search is what the
// single search returns. The target itself is never tested.
void Collect(const Node& node, NameTest matches, std::string_view name, Depth depth, Refs<Transform>& all) {
    for (const auto& child : node.Children()) {
        if (matches(*child, name)) all.push_back(child->GetTransform());
    }
    if (depth == Depth::Children) return;

    // Matching children are descended into as well, so matches nested inside other matches are
    // listed too.
    for (const auto& child : node.Children()) Collect(*child, matches, name, depth, all);
}

Refs<Transform> All(const Receiver& target, NameTest matches, std::string_view name, Depth depth) {
    Refs<Transform> all;
    if (target) Collect(*target, matches, name, depth, all);
    return all;
}

}  // namespace

Ref<Node> FindObject(const Receiver& receiver, std::string_view path) {
    return receiver ? receiver->Find(path) : nullptr;
}

Ref<Transform> FindTransform(const Receiver& receiver, std::string_view path) {
    return FindComponent<Transform>(receiver, path);
}

Ref<Engine::Canvas> GetParentCanvas(const Receiver& component) {
    return component ? component->GetInParents<Engine::Canvas>() : nullptr;
}

Refs<Transform> FindTransformsInChildren(const Receiver& receiver, std::string_view path) {
    return FindComponentsInChildren<Transform>(receiver, path);
}

Refs<Node> FindObjectsInChildren(const Receiver& receiver, std::string_view path) {
    Refs<Node> nodes;
    // The nodes keep the order in which their transforms were found.
    for (const auto& transform : FindTransformsInChildren(receiver, path)) nodes.push_back(transform->GetNode());
    return nodes;
}

Ref<Transform> Search(const Receiver& target, std::string_view name) {
    return target ? First(*target, IsNamed, name) : nullptr;
}

Ref<Transform> SearchPartial(const Receiver& target, std::string_view name) {
    return target ? First(*target, NameContains, name) : nullptr;
}

Refs<Transform> SearchAll(const Receiver& target, std::string_view name) {
    return All(target, IsNamed, name, Depth::Descendants);
}

Refs<Transform> SearchPartialAll(const Receiver& target, std::string_view name) {
    return All(target, NameContains, name, Depth::Descendants);
}

Refs<Transform> FindAll(const Receiver& target, std::string_view name) {
    return All(target, IsNamed, name, Depth::Children);
}

Refs<Transform> FindPartialAll(const Receiver& target, std::string_view name) {
    return All(target, NameContains, name, Depth::Children);
}

std::string GetHirarchyPath(const Receiver& target, int skipParent) {
    if (!target) return {};

    std::vector<const Node*> ancestors;
    // The walk upwards gives the nearest parent first. Reversing the list puts the top of the tree
    // at index 0, which is where `skipParent` starts to count.
    for (const Node* node = target->RawParent(); node; node = node->RawParent()) ancestors.push_back(node);
    std::ranges::reverse(ancestors);

    std::string path;
    // For a target T below A/B/C, skipping 1 gives B/C/T. A negative count skips nothing, and one
    // beyond the number of ancestors leaves just the target's name.
    for (size_t i = std::max(0, skipParent); i < ancestors.size(); ++i) path += ancestors[i]->Name() + '/';
    return path + target->Name();
}

}  // namespace Ext::Quelt3D::QueltExtension
