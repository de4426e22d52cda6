#pragma once

#include "net/sign_in/apple_native_api.h"
#include "net/sign_in/apple_rest_api.h"
#include "net/sign_in/channel.h"

namespace SNS {

/// Sign in with Apple, by the native route where it is allowed and exists, else by the web route.
class Channel_Apple : public Channel {
public:
    using RestAPI = AppleRestAPI;
    using AuthenticationServicesAPI = AppleNativeAPI;

    bool UseAuthenticationServicesAPI = false;
    bool UseRestAPI = false;
    AppleClientSecrets ClientSecrets;

    /// Hand the answer of the authorisation page to the web route. False when it is refused.
    static bool OnContinueLogin(const std::string& session, const std::string& idTokenRaw, const std::string& authCode,
                                const std::string& error);
    static bool OnContinueLoginWithQuery(const RestAPI::Query& query);

protected:
    Engine::Routine OnLogin() override;
    void OnClear() override;
    bool IsLoggedInForService() const override;
    void OnUpdate() override;

private:
    void OnNativeDone(AppleNativeAPI::Status status, const std::string& reason,
                      const Engine::Shared<LoginToken>& token);
    void OnWebDone(RestAPI::Status status, const std::string& reason, const Engine::Shared<LoginToken>& token);
};

}  // namespace SNS
