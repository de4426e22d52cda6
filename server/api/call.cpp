/*
 * Turns the raw parameters of one request into checked values, and its access token into a Player.
 * A reader that finds the wrong type or range throws a refusal through Require, which ends the
 * handler, so handlers use the results without testing them again.
 */
#include "server/api/call.h"

#include "server/game/sign_in.h"

namespace Server {
namespace {

constexpr int LAST_LANGUAGE = 1;

int64_t ReadInteger(const Value& value) {
    Require(value.IsInteger());
    return value.Integer();
}

}  // namespace

Call::Call(World& world, const std::string& token, const Array& parameters, int64_t apiVersion)
    : world(world), token(token), parameters_(parameters), apiVersion_(apiVersion) {}

// The token is looked up and the tickets recharged on the first call; later calls return the same
// Player. For a signed-in route the service makes that first call itself, so another `otherwise`
// has an effect only on routes open to anyone.
Player& Call::Caller(Code otherwise) {
    if (!caller_) {
        const auto user = UserOfAccessToken(world, token);
        Require(user.has_value(), otherwise);
        caller_.emplace(world, *user).RechargeTickets();
    }
    return *caller_;
}

int64_t Call::Id(size_t index) const {
    return ReadInteger(parameters_.at(index));
}

std::optional<int64_t> Call::OptionalId(size_t index) const {
    return parameters_.at(index).IsNull() ? std::nullopt : std::optional(Id(index));
}

std::vector<int64_t> Call::Ids(size_t index) const {
    const Value& list = parameters_.at(index);
    Require(list.IsArray() || list.IsNull());

    std::vector<int64_t> ids;
    for (const Value& element : list.Elements()) ids.push_back(ReadInteger(element));
    return ids;
}

int Call::Int(size_t index, int min, int max) const {
    const int64_t number = Id(index);
    // Compared as 64 bits before the cast, so a huge number is refused instead of wrapping into
    // the range.
    Require(min <= number && number <= max);
    return static_cast<int>(number);
}

bool Call::Flag(size_t index) const {
    Require(parameters_.at(index).IsFlag());
    return parameters_[index].Flag();
}

const std::string& Call::Text(size_t index) const {
    Require(parameters_.at(index).IsText());
    return parameters_[index].Text();
}

void Call::RequireLanguage(size_t index) const {
    Int(index, 0, LAST_LANGUAGE);
}

void Call::RequireApiVersion(size_t index) const {
    // The versions must be equal, so a newer client is refused as well as an older one.
    Require(Id(index) == apiVersion_, Code::ClientUpdateRequired);
}

}  // namespace Server
