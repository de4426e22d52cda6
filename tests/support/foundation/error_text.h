#pragma once

#include <string>

#include "platform/runtime/error.h"

namespace Testing {

/// The text of the `Error` that `action` throws, or "no error".
template <typename Error = Engine::Error, typename Action>
std::string ErrorText(const Action& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace Testing
