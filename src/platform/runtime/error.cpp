#include "platform/runtime/error.h"

#include <string>

namespace Engine {

void ThrowNull(const char* where) {
    throw NullError(std::string("NULL_REFERENCE:") + where);
}

}  // namespace Engine
