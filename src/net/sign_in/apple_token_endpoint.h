#pragma once

#include <variant>

#include "net/sign_in/apple_outcome.h"
#include "platform/engine/web/web_exchange.h"

/// What is sent to Apple's token endpoint to verify a login token, and what its reply means.
namespace SNS::AppleTokenEndpoint {

/// The form to post, or the outcome when there is nothing to ask.
std::variant<Engine::WebHeaders, AppleOutcome> MakeForm(const AppleClientSecrets& clientSecrets,
                                                        const Engine::Shared<LoginToken>& token);

/// A success renews `token` as a new, cached one.
AppleOutcome ReadReply(const LoginToken& token, int status, const std::string& error, const std::string& body);

}  // namespace SNS::AppleTokenEndpoint
