/*
 * Splits an identity token at its dots and decodes the payload only when a claim is asked for.
 */
#include "net/sign_in/jwt.h"

#include "net/sign_in/channel.h"
#include "platform/runtime/json.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace SNS {

JWT JWT::Parse(std::string_view content) {
    const auto parts = Utf8::Split(content, ".");
    if (parts.size() != 3) return {};
    return {parts[0], parts[1], parts[2]};
}

std::string JWT::Claim(std::string_view name) const {
    // Decoded anew at each call; errors from decoding or parsing reach the caller.
    const Bytes payload = Channel::FromBase64SafeUrlString(payloadBase64);

    std::string claim;
    JsonTable()(name, claim).Read(Json::Parse(AsText(payload)));
    return claim;
}

std::string JWT::ToString() const {
    return IsValid() ? headerBase64 + '.' + payloadBase64 + '.' + signature : std::string();
}

}  // namespace SNS
