/*
 * Plays Apple's sign-in page with a panel and makes up the answer that the page would send to the
 * redirect address. The request's own query supplies the redirect address, the state and the
 * client id. The answer's fields are built as query text without a leading mark, and the web view
 * that asked for the page joins them to the address.
 */
#include <openssl/evp.h>

#include "platform/engine/scene/node.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/json_value.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/device.h"
#include "platform/services/simulated/panel.h"
#include "platform/services/simulated/records.h"

namespace Engine {
namespace Simulated {
namespace {

/// Unpadded URL-safe Base64 of the JSON text.
std::string TokenPart(const Json& json) {
    const std::string text = json.Dump();
    // EVP_EncodeBlock writes four characters for every three bytes begun, then a zero: 4 bytes of
    // text need 9, and 4 * 4 / 3 + 5 gives 10. It returns the length without the zero, to which
    // the string is then cut.
    std::string encoded(text.size() * 4 / 3 + 5, '\0');
    encoded.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                   reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())));
    std::ranges::replace(encoded, '+', '-');
    std::ranges::replace(encoded, '/', '_');
    std::erase(encoded, '=');
    return encoded;
}

std::string IdentityToken(const std::string& clientId) {
    const Json claims = Json::Object{{"iss", "simulated"}, {"aud", clientId}, {"sub", Records::UserId("apple")}};
    // Shaped like a JSON Web Token, but the third part is a fixed word and no signature, in
    // keeping with "alg" being "none".
    return TokenPart(Json::Object{{"alg", "none"}}) + "." + TokenPart(claims) + ".simulated";
}

AppleAnswer Answer(const std::string& address, Choice choice) {
    using enum AppleAnswer::Outcome;
    auto query = Address::Query(address);
    const std::string redirect = query["redirect_uri"];
    // Goes back with every outcome, so that the asker can match the answer to its request.
    const std::string state = "state=" + Address::Escape(query["state"]);

    if (choice == Choice::Cancel) return {Cancelled, redirect, state + "&error=user_cancelled_authorize"};
    if (choice == Choice::Fail) return {Failed, redirect, state + "&error=server_error"};
    // The token needs no escaping: its parts use only letters, digits, "-" and "_", joined by
    // dots.
    return {Approved, redirect, state + "&code=" + RandomHex(16) + "&id_token=" + IdentityToken(query["client_id"])};
}

/// Knows one account for each data folder.
class Apple : public AppleSignIn {
    Ref<Node> ShowPage(const std::string& address, Delegate<void(const AppleAnswer&)> done) override {
        const Step step{"SimulatedApple", "Sign-in", "Sign in with Apple",
                        "Sign in with a pretend account kept on this computer.", "Continue"};
        return Ask(step, [address, done](Choice choice) { done(Answer(address, choice)); });
    }
};

}  // namespace
}  // namespace Simulated

std::shared_ptr<AppleSignIn> AppleSignIn::MakeStandIn() {
    return std::make_shared<Simulated::Apple>();
}

}  // namespace Engine
