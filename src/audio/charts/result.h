#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/shared.h"

namespace Brevant {

/// What creating a stream, context or player gives: code 0 and the object, or a negative code and none.
template <class T>
struct Result {
    int32_t code = 0;
    Engine::Shared<T> obj;

    bool Succeed() const { return code >= 0 && obj; }

    explicit operator bool() const { return Succeed(); }
    explicit operator int32_t() const { return code; }
    operator Engine::Shared<T>() const { return obj; }

    std::string ToString() const {
        return "{\"code\": " + std::to_string(code) + ", \"obj\": " + (obj ? obj->ToString() : "null") + "}";
    }
};

}  // namespace Brevant
