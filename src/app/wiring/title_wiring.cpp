/*
 * Prepares the title: its start notices, the recovery of a lost guest sign-in, the entry type and
 * the Facebook callback. Recovery is offered only when the game runs its own server, whose results
 * are turned into the title's own types here.
 */
#include "app/wiring/layers.h"
#include "core/app/app_hooks.h"
#include "flow/title/entry.h"
#include "flow/title/start_notices.h"
#include "flow/title/title.h"
#include "server/local_server.h"

namespace Program::Wiring {
namespace {

/// Straight to the server's own interface, never over HTTP, which any program on the machine could call.
void WireLostSignIn(Server::LocalServer* own) {
    using Presents::GuestSignIn;
    using Presents::LostAccount;

    auto& hooks = Presents::LostSignInHooks::Get();
    // Cleared even without a server, so that composing the game again leaves no lambda holding an
    // earlier server's pointer.
    hooks = {};
    if (!own) return;

    hooks.find = [own](const std::string& userId, const std::string& password) -> std::optional<LostAccount> {
        const auto found = own->FindLostGuest(userId, password);
        if (!found) return std::nullopt;
        return LostAccount{
            .user = found->user, .nickname = found->nickname, .level = found->level, .accounts = found->accounts};
    };
    hooks.takeBack = [own](int64_t user) -> std::optional<GuestSignIn> {
        const auto renewed = own->TakeBackGuest(user);
        if (!renewed) return std::nullopt;
        return GuestSignIn{renewed->userId, renewed->password};
    };
}

}  // namespace

void WireTitle(const GameSettings& settings) {
    Presents::StartNotices::Set(settings.startNotices);
    WireLostSignIn(settings.ownServer);
    // Added after Set, so the notice about reset settings joins those given in the settings.
    if (auto notice = Presents::SettingsResetNotice()) Presents::StartNotices::Add(std::move(*notice));
    Core::PresentType::Register(Core::PresentType::Of<Presents::Entry>());
    // The callback is attached when this hook is called, not during wiring.
    Model::Service::AppHooks::Get().installFacebookInitCallback = [] {
        Model::Service::Content::SocialNetwork::OnFacebookInitDone().Set(&Presents::Title::FacebookInitDone);
    };
}

}  // namespace Program::Wiring
