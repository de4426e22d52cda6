/*
 * Turns a login result into JSON text, in which Describe masks the token texts.
 */
#include "net/sign_in/login_result.h"

#include "platform/runtime/format.h"

using namespace Engine;

namespace SNS {

namespace {

Json TypeNameOf(const std::exception_ptr& exception) {
    try {
        // Rethrowing gives access to what an exception_ptr holds. Caught by reference, the error
        // keeps its real type for typeid.
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return ClassName(typeid(error));
    }
    return {};
}

}  // namespace

std::string LoginResult::ToString() const {
    const Json record = Json::Object{
        {"loginStatus", ToText(loginStatus)},
        {"quick", quick},
        {"channelType", ToText(channelType)},
        {"loginToken", loginToken ? loginToken->Describe() : Json()},
        {"code", code},
        {"message", message},
        {"exception", TypeNameOf(exception)},
    };
    return record.Dump();
}

}  // namespace SNS
