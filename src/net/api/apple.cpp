/*
 * Sends the two token calls for Sign in with Apple, with the parameters by position, and hands the
 * string in the reply to the callback.
 */
#include "net/api/apple.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Apple::exchangeToken(const std::string& idToken, const std::string& code, Callback<std::string> callback) {
    return Call<Command::OnResponseString>(CLASSNAME, "exchangeToken", Params(idToken, code), callback);
}

Handle Apple::extendToken(const std::string& authToken, Callback<std::string> callback) {
    return Call<Command::OnResponseString>(CLASSNAME, "extendToken", Params(authToken), callback);
}

}  // namespace Program::Model::Service::Api::Http
