/*
 * Keeps one function for each scheme and runs the one that matches a link. Links arrive either
 * through Execute directly or from the system, whose event the singleton listens to while it is
 * open and answers by way of the same Execute. Outcomes take two ways: the returned bool says at
 * once whether the link was acted on, and `done` hears the status, perhaps much later. The map
 * belongs to the singleton, so functions can be registered only while there is one.
 */
#include "controllers/deep_links/uri_handler.h"

#include "controllers/deep_links/uri.h"
#include "platform/runtime/ordered_map.h"
#include "platform/services/deep_links.h"

namespace Program::Model::Service::Implement {

class UriHandler::_Singleton : public ISingleton, public Engine::Tracked {
public:
    Engine::OrderedMap<std::string, ExecuteFunction> map;

    void OpenSingleton() override { Engine::DeepLinks::OnLink().Add({this, &_Singleton::OnLinkActivation}); }
    void CloseSingleton() override { Engine::DeepLinks::OnLink().Remove({this, &_Singleton::OnLinkActivation}); }

private:
    /// Answers at once: a refusal is reported before Execute returns, while where a link leads may load for long.
    void OnLinkActivation(const std::string& link, const Engine::DeepLinks::Reply& reply) {
        // Shared, not a local captured by reference: a function that took the link may keep this
        // callback until its screen has loaded, long after this method has returned.
        const auto refusal = std::make_shared<std::string>();
        const bool taken = Execute(link, [refusal](const Result& result) {
            if (!result.succeed) *refusal = result.status.value_or("");
        });
        // The status is read only for a link that was not taken, since that refusal has been
        // reported by now. A taken link answers with an empty status, whatever is reported later.
        reply({.taken = taken, .status = taken ? "" : *refusal});
    }
};

Engine::Shared<Core::ISingleton> UriHandler::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string UriHandler::Result::ToString() const {
    return std::string("{\"succeed\": ") + (succeed ? "true" : "false") +
           ", \"status\": " + (status ? '"' + *status + '"' : "null") + "}";
}

// Returning `succeed` lets a function report and finish in one return statement.
bool UriHandler::Report(const DoneCallback& done, bool succeed, std::string status) {
    done({succeed, std::move(status)});
    return succeed;
}

void UriHandler::Regist(const std::string& scheme, ExecuteFunction function) {
    Singleton().map[scheme] = std::move(function);
}

bool UriHandler::Unregist(const std::string& scheme) {
    return Singleton().map.erase(scheme) != 0;
}

void UriHandler::UnregistAll() {
    Singleton().map.clear();
}

bool UriHandler::Execute(const std::string& link, const DoneCallback& done) {
    const auto uri = ::Web::Uri::Parse(link);
    if (!uri || uri->RepeatsParameter()) return Report(done, false, "invalid_uri");
    // Tested apart from the lookup below, because GetFunction gives an empty function both for an
    // unknown scheme and for one registered with an empty function. The two have different
    // statuses.
    if (!Singleton().map.contains(uri->scheme)) return Report(done, false, "scheme_not_support:" + uri->scheme);

    // A copy, so the function may unregister or replace its own scheme while it runs.
    const ExecuteFunction function = GetFunction(uri->scheme);
    return function ? function(*uri, done) : Report(done, false, "scheme_null_function:" + uri->scheme);
}

int UriHandler::Count() {
    return static_cast<int>(Singleton().map.size());
}

std::vector<std::string> UriHandler::Schemes() {
    std::vector<std::string> schemes;
    for (const auto& [scheme, function] : Singleton().map) schemes.push_back(scheme);
    return schemes;
}

std::vector<UriHandler::ExecuteFunction> UriHandler::Functions() {
    std::vector<ExecuteFunction> functions;
    for (const auto& [scheme, function] : Singleton().map) functions.push_back(function);
    return functions;
}

UriHandler::ExecuteFunction UriHandler::GetFunction(const std::string& scheme) {
    const auto found = Singleton().map.find(scheme);
    return found == Singleton().map.end() ? nullptr : found->second;
}

}  // namespace Program::Model::Service::Implement
