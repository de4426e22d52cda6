/*
 * Formats the result of a file operation as one line of JSON-style text, with an unquoted null for
 * a missing path or exception.
 */
#include "core/storage/io_result.h"

#include "platform/runtime/format.h"

using namespace Engine;

namespace Program::Core::Util {

namespace {

std::string QuotedOrNull(const std::optional<std::string>& text) {
    return text ? '"' + *text + '"' : "null";
}

std::optional<std::string> Describe(const std::exception_ptr& except) try {
    // The exception behind an exception_ptr can be read only by rethrowing it. The handler below
    // then logs its dynamic type and message.
    if (except) std::rethrow_exception(except);
    return std::nullopt;
} catch (const std::exception& error) {
    return FullClassName(typeid(error)) + ": " + error.what();
}

}  // namespace

std::string IOResult::ToString() const {
    return Format(R"({{"path": {0}, "type": "{1}", "method": "{2}","status": {3}, "except": {4}}})", QuotedOrNull(path),
                  type, method, status ? "true" : "false", QuotedOrNull(Describe(except)));
}

}  // namespace Program::Core::Util
