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

constexpr const char* SCHEMES[] = {"http", "https", Engine::DeepLinks::SCHEME};
constexpr const char *NOT_SIGNED_IN = "not_logged_in", *BUSY = "busy";

bool ExecuteHttp(const Uri& uri, const Done& done) {
    return UriHandler::Report(done, Engine::Browser::Open(uri.text), uri.scheme);
}

bool ExecuteVelmarto_Apple_Signin(const Query& query, const Done& done) {
    return UriHandler::Report(done, Content::SocialNetwork::ContinueSignin(SNS::ChannelType::Apple, query),
                              "apple_signin");
}

struct Route {
    std::string_view host, path;
    bool (*execute)(const Query&, const Done&);
};

constexpr std::string_view IN_APP = "inapp", APPLE = "apple";

constexpr Route ROUTES[] = {
    {IN_APP, "/shop", &InAppLinks::OpenShop},          {IN_APP, "/inventory", &InAppLinks::OpenInventory},
    {IN_APP, "/tour", &InAppLinks::OpenTour},          {IN_APP, "/collection", &InAppLinks::OpenCollection},
    {APPLE, "/signin", &ExecuteVelmarto_Apple_Signin},
};

bool ExecuteVelmarto(const Uri& uri, const Done& done) {
    const auto refuse = [&](const std::string& status) { return UriHandler::Report(done, false, status); };
    if (uri.host.empty()) return refuse("invalid_host");
    if (uri.host != IN_APP && uri.host != APPLE) return refuse("host_not_found:" + uri.host);
    if (uri.path.empty()) return refuse(uri.query.empty() ? "invalid_path" : "invalid_method");

    const std::string path = Engine::Utf8::ToLower(uri.path);
    const auto route =
        std::ranges::find_if(ROUTES, [&](const Route& r) { return r.host == uri.host && r.path == path; });
    if (route == std::end(ROUTES)) return refuse("method_not_found:" + path);
    if (uri.host == IN_APP && !InAppLinks::HasPlayer()) return refuse(NOT_SIGNED_IN);
    if (uri.host == IN_APP && InAppLinks::IsBusy()) return refuse(BUSY);

    Query query;
    Ext::String::UriQuery::ParseQueryText(uri.query, query);
    return route->execute(query, done);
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
        if (!UriHandler::IsOpened()) return;
        for (const char* scheme : SCHEMES) UriHandler::Unregist(scheme);
    }
};

Engine::Shared<Core::ISingleton> UriImpl::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool UriImpl::IsRefusedForNow(const std::string& status) {
    return status == NOT_SIGNED_IN || status == BUSY ||
           status == std::string("scheme_not_support:") + Engine::DeepLinks::SCHEME;
}

}  // namespace Program::Model::Service::Implement
