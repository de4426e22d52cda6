/*
 * Registers what the game does with http, https and its own scheme, and decides whether a link of
 * its own leads anywhere. Such a link goes through Check, which finds its route in a table and
 * reads its parameters; only then is the state of the game asked about, and last the route's
 * function runs. RefusalOf uses the same Check without running anything, so both give the same
 * refusal for the same link, as long as the tour catalogue has not opened in between.
 */
#include "controllers/deep_links/uri_impl.h"

#include "account/sign_in/social_network.h"
#include "controllers/deep_links/in_app_links.h"
#include "controllers/deep_links/uri.h"
#include "platform/runtime/utf8.h"
#include "platform/services/browser.h"
#include "platform/services/deep_links.h"

namespace Program::Model::Service::Implement {

using InAppLinks::Done;
using InAppLinks::Query;
using ::Web::Uri;

namespace {

// CloseSingleton unregisters by this list, so a scheme added in OpenSingleton belongs here too.
constexpr const char* SCHEMES[] = {"http", "https", Engine::DeepLinks::SCHEME};
constexpr const char *NOT_SIGNED_IN = "not_logged_in", *BUSY = "busy";

// The status is the scheme, "http" or "https", whether or not the browser opened the link.
bool ExecuteHttp(const Uri& uri, const Done& done) {
    return UriHandler::Report(done, Engine::Browser::Open(uri.text), uri.scheme);
}

bool ExecuteVelmarto_Apple_Signin(const Query& query, const Done& done) {
    return UriHandler::Report(done, Content::SocialNetwork::ContinueSignin(SNS::ChannelType::Apple, query),
                              "apple_signin");
}

// `host` and `path` are compared exactly with a lower-case link, so they must be written in lower
// case here.
struct Route {
    std::string_view host, path;
    bool (*execute)(const Query&, const Done&);
    /// Why the link's parameters lead nowhere, or none. Empty when every value is welcome.
    std::optional<std::string> (*refuse)(const Query&) = nullptr;
};

constexpr std::string_view IN_APP = "inapp", APPLE = "apple";

constexpr Route ROUTES[] = {
    {IN_APP, "/shop", &InAppLinks::OpenShop},
    {IN_APP, "/inventory", &InAppLinks::OpenInventory},
    {IN_APP, "/tour", &InAppLinks::OpenTour, &InAppLinks::RefuseTour},
    {IN_APP, "/collection", &InAppLinks::OpenCollection},
    {APPLE, "/signin", &ExecuteVelmarto_Apple_Signin},
};

/// A link of the game's scheme with its route, or else why it leads nowhere.
struct Checked {
    // Null exactly when the link is refused; callers test this and not `refusal`.
    const Route* route = nullptr;
    std::string refusal;
    Query query;
};

/// Reads no service but the tour catalogue, and that only once it is open, so that it judges a link while the game
/// starts as well.
Checked Check(const Uri& uri) {
    if (uri.host.empty()) return {.refusal = "invalid_host"};
    if (uri.host != IN_APP && uri.host != APPLE) return {.refusal = "host_not_found:" + uri.host};
    if (uri.path.empty()) return {.refusal = uri.query.empty() ? "invalid_path" : "invalid_method"};

    // Uri lowers only the scheme and the host, so "/Shop" needs this to find "/shop". A trailing
    // slash still matches nothing: "/shop/" gives "method_not_found:/shop/".
    const std::string path = Engine::Utf8::ToLower(uri.path);
    const auto route =
        std::ranges::find_if(ROUTES, [&](const Route& r) { return r.host == uri.host && r.path == path; });
    if (route == std::end(ROUTES)) return {.refusal = "method_not_found:" + path};

    Checked checked{.route = &*route};
    Ext::String::UriQuery::ParseQueryText(uri.query, checked.query);
    // The new Checked carries no route, which is what marks it as refused, though a route was
    // found.
    if (const auto refusal = route->refuse ? route->refuse(checked.query) : std::nullopt) return {.refusal = *refusal};
    return checked;
}

bool ExecuteVelmarto(const Uri& uri, const Done& done) {
    const auto refuse = [&](const std::string& status) { return UriHandler::Report(done, false, status); };
    const Checked checked = Check(uri);
    if (!checked.route) return refuse(checked.refusal);
    // What leads nowhere is refused before this, whenever the link comes.
    if (uri.host == IN_APP && !InAppLinks::HasPlayer()) return refuse(NOT_SIGNED_IN);
    // Comes after the sign-in test, so a link that meets both obstacles reports the missing
    // player. Links to the "apple" host skip both tests, which lets a sign-in be continued before
    // there is a player.
    if (uri.host == IN_APP && InAppLinks::IsBusy()) return refuse(BUSY);

    return checked.route->execute(checked.query, done);
}

}  // namespace

class UriImpl::_Singleton : public ISingleton {
public:
    void OpenSingleton() override {
        UriHandler::Regist("http", &ExecuteHttp);
        UriHandler::Regist("https", &ExecuteHttp);
        UriHandler::Regist(Engine::DeepLinks::SCHEME, &ExecuteVelmarto);
    }

    void CloseSingleton() override {
        // The handler's singleton may have closed first, and its map with it; Unregist would then
        // have nothing to reach.
        if (!UriHandler::IsOpened()) return;
        for (const char* scheme : SCHEMES) UriHandler::Unregist(scheme);
    }
};

Engine::Shared<Core::ISingleton> UriImpl::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::optional<std::string> UriImpl::RefusalOf(const std::string& link) {
    const auto uri = Uri::Parse(link);
    // The same test and status as in UriHandler::Execute, which a link meets before its function
    // runs.
    if (!uri || uri->RepeatsParameter()) return "invalid_uri";
    if (uri->scheme != Engine::DeepLinks::SCHEME) return "scheme_not_support:" + uri->scheme;

    Checked checked = Check(*uri);
    return checked.route ? std::nullopt : std::optional(std::move(checked.refusal));
}

bool UriImpl::IsRefusedForNow(const std::string& status) {
    // Before OpenSingleton has registered the game's scheme, Execute refuses it as unsupported.
    // That refusal passes with time; the same status for another scheme does not count.
    return status == NOT_SIGNED_IN || status == BUSY ||
           status == std::string("scheme_not_support:") + Engine::DeepLinks::SCHEME;
}

}  // namespace Program::Model::Service::Implement
