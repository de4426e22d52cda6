#include "account/sign_in/social_network.h"

#include "account/profile/account.h"
#include "core/storage/app_storage.h"
#include "net/sign_in/channel_apple.h"
#include "net/sign_in/channel_facebook.h"
#include "net/sign_in/channel_temp.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"
#include "toolkit/engine/cached_value.h"

namespace Program::Model::Service::Content {

using SNS::Channel;
using SNS::ChannelType;

namespace {

constexpr const char* APPLE_CLIENT_ID = "com.tolvek.velmarto.auth";
constexpr const char* APPLE_REDIRECT_PAGE = "/auth/apple.html";

/// Older builds kept the credential in the preferences, where anybody can read it.
void MoveOldCredential() {
    const Ext::Quelt3D::CachedString userId("hgqeipcdtuhmjqueyx");
    const Ext::Quelt3D::CachedString password("lkrminabryl8m2favxgjrc");
    if (userId.Value().empty() || password.Value().empty()) return;

    const Ext::Quelt3D::CachedInteger provider(Account::AUTO_LOGIN_KEY);
    if (provider.Value() == static_cast<int>(Account::AuthProviderType::Temp)) {
        SNS::Channel_Temp::SignUp(userId.Value(), {password.Value()});
    }
    userId.Clear();
    password.Clear();
}

void OpenApple() {
    const auto apple = Channel::Open(ChannelType::Apple).As<SNS::Channel_Apple>();
    if (!apple) return;

    apple->UseAuthenticationServicesAPI = true;
    apple->UseRestAPI = true;
    apple->UseWebView = true;
    apple->ClientId = APPLE_CLIENT_ID;
    apple->RedirectUrl = Core::AppStorage::BindURL(Core::AppStorage::BaseURL(), APPLE_REDIRECT_PAGE);
}

void OpenFacebook() {
    SNS::Channel_Facebook::OnInitComplete = [] { SocialNetwork::OnFacebookInitDone()(); };
    SNS::Channel_Facebook::OnHideQuelt = [](bool shown) { SocialNetwork::OnFacebookHideQuelt()(shown); };

    if (const auto facebook = Channel::Open(ChannelType::Facebook).As<SNS::Channel_Facebook>()) {
        facebook->Permissions = {"public_profile"};
    }
}

bool Ask(ChannelType channelType, bool (Channel::*question)() const) {
    const auto channel = Channel::GetChannel(channelType);
    return channel && ((*channel).*question)();
}

}  // namespace

class SocialNetwork::_Singleton : public ISingleton {
public:
    void OpenSingleton() override {
        if (Channel::Open(ChannelType::None)) MoveOldCredential();
        OpenApple();
        OpenFacebook();
    }

    void CloseSingleton() override { Channel::CloseAll(); }
};

Engine::Shared<Core::ISingleton> SocialNetwork::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string SocialNetwork::Result::ToSimpleString() const {
    return Engine::Format("{0}:(q:{1}, c:{2})", status, quick, channelType);
}

std::string SocialNetwork::Result::ToString() const {
    Engine::Json fields;
    fields.Set("status", status);
    fields.Set("quick", quick);
    fields.Set("channelType", channelType);
    fields.Set("authProvider", authProvider);
    fields.Set("userId", userId);
    fields.Set("password", password.empty() ? "" : "***");
    return fields.Dump();
}

Engine::Listeners<>& SocialNetwork::OnFacebookInitDone() {
    static Engine::Listeners<> listeners;
    return listeners;
}

Engine::Listeners<bool>& SocialNetwork::OnFacebookHideQuelt() {
    static Engine::Listeners<bool> listeners;
    return listeners;
}

bool SocialNetwork::ContinueSignin(ChannelType channelType, const Engine::OrderedMap<std::string, std::string>& query) {
    if (channelType != ChannelType::Apple || !Channel::HasChannel(channelType)) return false;
    if (SNS::Channel_Apple::OnContinueLoginWithQuery(query)) return true;

    Stop(channelType, SNS::LoginStatus::Failed);
    return false;
}

void SocialNetwork::Logout(ChannelType channelType) {
    if (const auto channel = Channel::GetChannel(channelType)) channel->Logout();
}

void SocialNetwork::LogoutAll() {
    Channel::LogoutAll();
}

void SocialNetwork::LogoutAllWithoutSpecificChannel(ChannelType kept) {
    for (const auto& channel : Channel::GetChannels()) {
        if (channel->GetChannelType() != kept) channel->Logout();
    }
}

void SocialNetwork::Stop(ChannelType channelType, SNS::LoginStatus status) {
    if (const auto channel = Channel::GetChannel(channelType)) channel->Stop(status);
}

void SocialNetwork::StopAll(SNS::LoginStatus status) {
    Channel::StopAll(status);
}

bool SocialNetwork::IsAvailable(ChannelType channelType) {
    return Ask(channelType, &Channel::IsAvailable);
}

bool SocialNetwork::IsPreparing(ChannelType channelType) {
    return Ask(channelType, &Channel::IsPreparing);
}

bool SocialNetwork::IsRun(ChannelType channelType) {
    return Ask(channelType, &Channel::IsRun);
}

bool SocialNetwork::IsLoggedIn(ChannelType channelType) {
    return Ask(channelType, &Channel::IsLoggedIn);
}

void SocialNetwork::Update() {
    Channel::UpdateAll();
}

ChannelType SocialNetwork::ToChannelType(AuthProviderType provider) {
    switch (provider) {
        case AuthProviderType::Facebook: return ChannelType::Facebook;
        case AuthProviderType::Apple: return ChannelType::Apple;
        default: return ChannelType::None;
    }
}

SocialNetwork::AuthProviderType SocialNetwork::ToAuthProvider(ChannelType channelType) {
    switch (channelType) {
        case ChannelType::Apple: return AuthProviderType::Apple;
        case ChannelType::Facebook: return AuthProviderType::Facebook;
        default: return AuthProviderType::Temp;
    }
}

}  // namespace Program::Model::Service::Content
