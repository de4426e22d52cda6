#pragma once

#include "platform/runtime/error.h"

namespace Program::Core::Web {

/// Thrown by a request's callback that cannot read the reply's result. The client then fails the attempt as it does one
/// with a garbled body, so that the player is offered a retry and nobody is left waiting.
class UnreadableResult : public Engine::Error {
public:
    using Error::Error;
};

}  // namespace Program::Core::Web
