#pragma once

#include <string_view>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/value.h"
#include "platform/services/replaceable.h"

namespace Engine {

/// The bridge to a phone's Java runtime. Its classes and objects travel as opaque values.
class JavaRuntime : public Replaceable<JavaRuntime> {
public:
    /// The desktop has none, so Get throws until one is installed.
    static std::shared_ptr<JavaRuntime> MakeStandIn() { throw StateError("This platform has no Java runtime"); }

    virtual Value FindClass(std::string_view className) = 0;
    virtual Value NewObject(std::string_view className, const Value& argument) = 0;
    virtual Value CallStatic(std::string_view className, std::string_view method,
                             const std::vector<Value>& arguments) = 0;
};

}  // namespace Engine
