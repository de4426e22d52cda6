/*
 * Prepares and reads the exchange with Apple's token endpoint but leaves the sending to the
 * caller. MakeForm checks the login token and finds the secret for its audience, then MakeGrant
 * chooses the kind of grant; both can return an outcome instead of a form, and then no request is
 * due. ReadReply sorts the result of the request and, through Renew, builds a new login token from
 * the reply and the old token.
 */
#include "net/sign_in/apple_token_endpoint.h"

#include "net/sign_in/jwt.h"
#include "platform/runtime/format.h"

using namespace Engine;

namespace SNS::AppleTokenEndpoint {

namespace {

using Status = AppleOutcome::Status;
using FormOrOutcome = std::variant<WebHeaders, AppleOutcome>;

constexpr int HTTP_OK = 200;
constexpr int HTTP_BAD_REQUEST = 400;

FormOrOutcome MakeGrant(const std::string& clientId, const std::string& secret, const LoginToken& token) {
    const std::string code = token.GetToken(AppleToken::AUTH_CODE);
    const std::string refreshToken = token.GetToken(AppleToken::REFRESH_TOKEN);
    if (code.empty() && refreshToken.empty()) {
        return AppleOutcome{Status::Failed, Format("code and refresh token not found:{0}", token)};
    }

    WebHeaders form{{"client_id", clientId}, {"client_secret", secret}};
    // An authorisation code works only once, so a refresh token takes precedence when both are
    // present.
    if (refreshToken.empty()) {
        form.emplace_back("grant_type", "authorization_code");
        form.emplace_back("code", code);
    } else {
        form.emplace_back("grant_type", "refresh_token");
        form.emplace_back("refresh_token", refreshToken);
    }
    return form;
}

std::string MemberOr(const Json& reply, std::string_view key, std::string fallback) {
    const Json* member = reply.Find(key);
    return member ? member->AsString() : fallback;
}

AppleOutcome Renew(const LoginToken& token, const Json& reply) {
    // The reply may leave out either token; the old text is then carried over.
    const std::string refreshToken = MemberOr(reply, "refresh_token", token.GetToken(AppleToken::REFRESH_TOKEN));
    const std::string idToken = MemberOr(reply, "id_token", token.GetToken(AppleToken::ID_TOKEN));
    if (!JWT::Parse(idToken)) return {Status::ModuleError, "new id token error"};

    // The order must follow the AppleToken indices: 0 is the id token, 1 the code, 2 the refresh
    // token.
    const LoginToken::Tokens texts{idToken, token.GetToken(AppleToken::AUTH_CODE), refreshToken};
    return {Status::Ok, "", LoginToken::Create(ChannelType::Apple, token.GetUserId(), texts, AppleToken::TYPE, true)};
}

}  // namespace

FormOrOutcome MakeForm(const AppleClientSecrets& clientSecrets, const Shared<LoginToken>& token) {
    if (!LoginToken::IsValid(token)) return AppleOutcome{Status::Failed, "login token not found"};
    // Counts as success and hands back the same token, unchanged.
    if (!clientSecrets) return AppleOutcome{Status::Ok, "skip verify (clientSecrets is none)", token};
    if (token->GetTokenType() != AppleToken::TYPE) {
        return AppleOutcome{Status::Failed, Format("this login token not support:{0}", token)};
    }

    const JWT idToken = JWT::Parse(token->GetToken(AppleToken::ID_TOKEN));
    if (!idToken) return AppleOutcome{Status::Failed, "invalid id token"};

    std::string audience;
    try {
        audience = idToken.Claim("aud");
    } catch (const Error& error) {
        return AppleOutcome{Status::Failed, "id token parse except, e:" + ClassName(typeid(error))};
    }
    if (audience.empty()) return AppleOutcome{Status::InvalidArgument, "invalid clientId"};

    // The audience of an id token is the client id it was issued for, so it selects the secret and
    // also becomes "client_id" in the form.
    const auto secret = clientSecrets->find(audience);
    if (secret == clientSecrets->end())
        return AppleOutcome{Status::InvalidArgument, "not found clientSecret:" + audience};
    return MakeGrant(audience, secret->second, *token);
}

AppleOutcome ReadReply(const LoginToken& token, int status, const std::string& error, const std::string& body) {
    // A 400 is let through because OAuth describes the refusal in its body:
    // {"error":"invalid_grant"} becomes ServiceError with that text as reason. A 503 ends here as
    // NetworkError, a 504 as Timedout.
    if (status != HTTP_OK && status != HTTP_BAD_REQUEST) return AppleOutcome::HttpFailure(status, error);

    const std::optional<Json> reply = Json::TryParse(body);
    if (!reply || !reply->IsObject()) return {Status::NetworkError, "invalid response"};

    try {
        if (status == HTTP_OK) return Renew(token, *reply);
        return {Status::ServiceError, MemberOr(*reply, "error", "unknown_apple_error")};
    } catch (const Error& unreadable) {
        return {Status::ModuleError, ClassName(typeid(unreadable))};
    }
}

}  // namespace SNS::AppleTokenEndpoint
