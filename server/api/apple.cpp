#include "server/api/call.h"
#include "server/game/sign_in.h"

namespace Server {
namespace {

Value ExchangeToken(Call& call) {
    call.Text(1);  // The authorisation code, which only Apple could check.
    return IssueAppleToken(call.world, call.Text(0));
}

/// The tokens do not expire, so a known one is its own renewal.
Value ExtendToken(Call& call) {
    Require(AppleUserOf(call.world, call.Text(0)).has_value(), Code::NoAuthentication);
    return call.Text(0);
}

}  // namespace

Routes AppleRoutes() {
    return {
        {"exchangeToken", 2, ExchangeToken, Access::Anyone},
        {"extendToken", 1, ExtendToken, Access::Anyone},
    };
}

}  // namespace Server
