#include "server/api/call.h"
#include "server/game/sign_in.h"

namespace Server {
namespace {

Value GetTimestamp(Call& call) {
    return call.world.now;
}

/// The token that asks stays good until the next renewal, in case the answer is lost.
Value UpdateAccessToken(Call& call) {
    call.RequireApiVersion(0);
    IssueAccessToken(call.world, call.Caller(Code::TokenNotCreated).id, call.token);
    return {};
}

}  // namespace

Routes PlatformRoutes() {
    return {
        {"getTimestamp", 0, GetTimestamp, Access::Anyone},
        {"updateAccessToken", 1, UpdateAccessToken, Access::Anyone},
    };
}

}  // namespace Server
