/*
 * Fetches the server's time as a single number, and requests a new access token by sending the
 * client's API version.
 */
#include "net/api/platform.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Platform::getTimestamp(Callback<int64_t> callback) {
    return Call<Command::OnResponseValue<int64_t>>(CLASSNAME, "getTimestamp", Params(), callback);
}

Handle Platform::updateAccessToken(Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "updateAccessToken", Params(HttpClient::ApiVersion()), callback);
}

}  // namespace Program::Model::Service::Api::Http
