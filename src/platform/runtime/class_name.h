#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name without namespaces, outer classes or template arguments: "Lobby".
std::string ClassName(const std::type_info& type);

/// The name with its namespaces and outer classes joined by dots: "Program.Presents.Lobby".
std::string FullClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

template <class T>
std::string FullClassName() {
    return FullClassName(typeid(T));
}

}  // namespace Engine
