/*
 * Narrows lists of components or nodes by a keyword. Each filter takes its list by value, supplies
 * the test for one element and leaves the removal to Detail::Passing. The Find templates feed the
 * result of an unfiltered search into one of these filters, and the searches for transforms and
 * nodes, which need no type argument, are plain functions that do the same.
 */
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "foundation/system/system_extension.h"
#include "toolkit/engine/hierarchy_helpers.h"

// Look-ups narrowed by a keyword in a node's name, tag or options. T is a component class or Engine::Node. Results
// keep their order and hold nothing destroyed.
namespace Ext::Quelt3D::QueltExtension {

using Filter = SystemExtension::Filter;

namespace Detail {

/// Whether an OptionalComponent of the node passes. With a `component`, that mark must also be meant for it.
bool HasPassingOption(const Engine::Node& node, const Engine::Component* component, std::string_view keyword,
                      Filter filter);

// The removal step shared by the filters. It works on its own array, so a caller who passes a copy
// keeps the original, and one who moves the array in avoids copying it.
template <class T, class Test>
Refs<T> Passing(Refs<T> array, Test passes) {
    // The null test must come first, because the test for a passing element gets a dereferenced
    // one.
    std::erase_if(array, [&](const Engine::Ref<T>& element) { return !element || !passes(*element); });
    return array;
}

}  // namespace Detail

// T must have a Name() of its own, as the element is asked directly and not through its node.
template <class T>
Refs<T> ToNameFilter(Refs<T> array, std::string_view keyword, Filter filter = Filter::Contains) {
    return Detail::Passing(std::move(array),
                           [&](T& element) { return SystemExtension::ToFilter(element.Name(), keyword, filter); });
}

template <class T>
Refs<T> ToTagFilter(Refs<T> array, std::string_view keyword, Filter filter = Filter::Contains) {
    return Detail::Passing(std::move(array), [&](T& element) {
        // Going through a Receiver lets the same expression reach the tag for components and nodes
        // alike.
        return SystemExtension::ToFilter(Receiver(element)->Tag(), keyword, filter);
    });
}

/// A node passes on its options alone; a component is dropped when the mark lists only others.
template <class T>
Refs<T> ToOptionalFilter(Refs<T> array, std::string_view keyword, Filter filter = Filter::Contains) {
    return Detail::Passing(std::move(array), [&](T& element) {
        // Decided at compile time, so that GetNode and the conversion to a component pointer are
        // required only of component types.
        if constexpr (std::same_as<T, Engine::Node>) {
            return Detail::HasPassingOption(element, nullptr, keyword, filter);
        } else {
            // The element's address is matched against the mark's list, so the instance counts and
            // not its class: of two components of one class on a node, one may pass and the other
            // fail.
            return Detail::HasPassingOption(element.GetNode(), &element, keyword, filter);
        }
    });
}

// T appears in no parameter, so the caller has to name it, as in
// FindComponentsInChildrenWithName<Engine::Button>(receiver, "Close").
template <class T>
Refs<T> FindComponentsInChildrenWithName(const Receiver& receiver, std::string_view keyword,
                                         Filter filter = Filter::Contains, std::string_view path = {}) {
    return ToNameFilter(FindComponentsInChildren<T>(receiver, path), keyword, filter);
}

template <class T>
Refs<T> FindComponentsInChildrenWithTag(const Receiver& receiver, std::string_view keyword,
                                        Filter filter = Filter::Contains, std::string_view path = {}) {
    // The tag tested is that of each component found, not that of the receiver.
    return ToTagFilter(FindComponentsInChildren<T>(receiver, path), keyword, filter);
}

template <class T>
Refs<T> FindComponentsInChildrenWithOptional(const Receiver& receiver, std::string_view keyword,
                                             Filter filter = Filter::Contains, std::string_view path = {}) {
    return ToOptionalFilter(FindComponentsInChildren<T>(receiver, path), keyword, filter);
}

Refs<Engine::Transform> FindTransformsInChildrenWithName(const Receiver& receiver, std::string_view keyword,
                                                         Filter filter = Filter::Contains, std::string_view path = {});
Refs<Engine::Transform> FindTransformsInChildrenWithTag(const Receiver& receiver, std::string_view keyword,
                                                        Filter filter = Filter::Contains, std::string_view path = {});
Refs<Engine::Transform> FindTransformsInChildrenWithOptional(const Receiver& receiver, std::string_view keyword,
                                                             Filter filter = Filter::Contains,
                                                             std::string_view path = {});

Refs<Engine::Node> FindObjectsInChildrenWithName(const Receiver& receiver, std::string_view keyword,
                                                 Filter filter = Filter::Contains, std::string_view path = {});
Refs<Engine::Node> FindObjectsInChildrenWithTag(const Receiver& receiver, std::string_view keyword,
                                                Filter filter = Filter::Contains, std::string_view path = {});
Refs<Engine::Node> FindObjectsInChildrenWithOptional(const Receiver& receiver, std::string_view keyword,
                                                     Filter filter = Filter::Contains, std::string_view path = {});

// The established spellings for a component as receiver.
inline constexpr auto& FindTransformsInChildreWithName = FindTransformsInChildrenWithName;
// Default arguments do not carry over to a reference to a function, so calls through these two
// names must pass the filter and the path as well.
inline constexpr auto& FindTransformsInChildreWithTagn = FindTransformsInChildrenWithTag;

}  // namespace Ext::Quelt3D::QueltExtension
