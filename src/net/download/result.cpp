/*
 * Formats a result's three codes as JSON text, leaving the in-memory body out.
 */
#include "net/download/result.h"

#include "platform/runtime/format.h"

namespace ZARN::Multiplexer {

std::string Result::ToString() const {
    return Engine::Format(R"({{"code":{0}, "codeInternal":{1}, "httpStatus":{2}}})", code_, codeInternal_, httpStatus_);
}

}  // namespace ZARN::Multiplexer
