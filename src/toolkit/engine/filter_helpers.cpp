/*
 * Holds the test of a node's option marks and the keyword searches for transforms and nodes. Each
 * search runs the unfiltered one for the receiver and path, then hands the whole result to the
 * filter for names, tags or options.
 */
#include "toolkit/engine/filter_helpers.h"

#include <algorithm>

#include "toolkit/components/optional_component.h"

namespace Ext::Quelt3D::QueltExtension {

bool Detail::HasPassingOption(const Engine::Node& node, const Engine::Component* component, std::string_view keyword,
                              Filter filter) {
    // One mark that passes both tests is enough. A node without marks fails whatever the filter
    // is.
    return std::ranges::any_of(node.GetAll<OptionalComponent>(), [&](const auto& mark) {
        if (!SystemExtension::ToFilter(mark->options, keyword, filter)) return false;

        const auto& meant = mark->specificComponents;
        // An empty list means that the mark applies to every component. A mark listing only A
        // passes for A and fails for B.
        return !component || meant.empty() || std::find(meant.begin(), meant.end(), component) != meant.end();
    });
}

Refs<Engine::Transform> FindTransformsInChildrenWithName(const Receiver& receiver, std::string_view keyword,
                                                         Filter filter, std::string_view path) {
    return ToNameFilter(FindTransformsInChildren(receiver, path), keyword, filter);
}

Refs<Engine::Transform> FindTransformsInChildrenWithTag(const Receiver& receiver, std::string_view keyword,
                                                        Filter filter, std::string_view path) {
    return ToTagFilter(FindTransformsInChildren(receiver, path), keyword, filter);
}

Refs<Engine::Transform> FindTransformsInChildrenWithOptional(const Receiver& receiver, std::string_view keyword,
                                                             Filter filter, std::string_view path) {
    // Transforms are tested as components, so a mark that lists specific components counts only if
    // the transform is among them.
    return ToOptionalFilter(FindTransformsInChildren(receiver, path), keyword, filter);
}

Refs<Engine::Node> FindObjectsInChildrenWithName(const Receiver& receiver, std::string_view keyword, Filter filter,
                                                 std::string_view path) {
    return ToNameFilter(FindObjectsInChildren(receiver, path), keyword, filter);
}

Refs<Engine::Node> FindObjectsInChildrenWithTag(const Receiver& receiver, std::string_view keyword, Filter filter,
                                                std::string_view path) {
    return ToTagFilter(FindObjectsInChildren(receiver, path), keyword, filter);
}

Refs<Engine::Node> FindObjectsInChildrenWithOptional(const Receiver& receiver, std::string_view keyword, Filter filter,
                                                     std::string_view path) {
    // Nodes are tested without a component, so here a mark counts even when it lists specific
    // ones.
    return ToOptionalFilter(FindObjectsInChildren(receiver, path), keyword, filter);
}

}  // namespace Ext::Quelt3D::QueltExtension
