#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/java_runtime.h"

namespace Ext::Quelt3D::QueltExtension {

/// A Java array of new objects of that class, one made from each value. Throws without a Java runtime.
template <class T>
Engine::Value ArrayToJava(const std::vector<T>& values, std::string_view elemClassJava) {
    constexpr std::string_view ARRAYS = "java.lang.reflect.Array";
    Engine::JavaRuntime& java = Engine::JavaRuntime::Get();

    const int count = static_cast<int>(values.size());
    const Engine::Value array = java.CallStatic(ARRAYS, "newInstance", {java.FindClass(elemClassJava), count});
    for (int i = 0; i < count; ++i)
        java.CallStatic(ARRAYS, "set", {array, i, java.NewObject(elemClassJava, values[i])});
    return array;
}

inline Engine::Value StringArrayToJava(const std::vector<std::string>& values) {
    return ArrayToJava(values, "java.lang.String");
}

}  // namespace Ext::Quelt3D::QueltExtension
