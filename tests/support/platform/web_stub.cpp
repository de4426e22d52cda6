/*
 * Runs a real HTTP or HTTPS server on a loopback port in a thread of its own, with fixed routes
 * that play out good, failing and broken transfers. The constructor sets up handlers and routes,
 * binds, starts the thread and waits until the server runs. Handlers run on server threads and
 * share the state's atomics with the test thread.
 */
#include "support/platform/web_stub.h"

#include <atomic>
#include <thread>

#include <httplib.h>

namespace Testing {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The certificate is valid from an hour before now until an hour after it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which with its own key makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last, because the signature covers the dates, names and public key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct WebStub::State {
    void AddRoutes();
    void SendStart(Response& response, bool stall);

    std::unique_ptr<httplib::Server> server;
    std::string base;
    std::thread thread;
    std::atomic<int> requests = 0, flakyRequests = 0;
    std::atomic<bool> closing = false;
};

void WebStub::State::SendStart(Response& response, bool stall) {
    // The length of 1000 is announced to the client before the provider has written anything.
    response.set_content_provider(1000, "text/plain", [this, stall](size_t, size_t, httplib::DataSink& sink) {
        sink.write("part", 4);
        while (stall && !closing) std::this_thread::sleep_for(5ms);
        // False breaks off the response, so the client is left with 4 of the 1000 bytes. A stalled
        // one gets here once the stub is closing.
        return false;
    });
}

void WebStub::State::AddRoutes() {
    server->Get("/text/(.*)", [](const Request& request, Response& response) {
        response.set_content(request.matches[1].str(), "text/plain");
    });
    server->Get("/status/(\\d+)", [](const Request& request, Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_content("refused", "text/plain");
    });
    server->Get("/flaky", [this](const Request&, Response& response) {
        // The count goes up before the comparison: requests 1 and 2 see 500, and from the third on
        // it is 200.
        response.status = ++flakyRequests > 2 ? 200 : 500;
        response.set_content(response.status == 200 ? "at last" : "not yet", "text/plain");
    });
    server->Get("/truncated", [this](const Request&, Response& response) { SendStart(response, false); });
    server->Get("/stall", [this](const Request&, Response& response) { SendStart(response, true); });
    server->Get("/moved", [](const Request&, Response& response) { response.set_redirect("/text/target"); });
    server->Post("/echo", [](const Request& request, Response& response) {
        // A missing header reads as empty but keeps its bar, so the body "hi" with neither header
        // comes back as "||hi".
        const std::string headers =
            request.get_header_value("Content-Type") + "|" + request.get_header_value("X-Token");
        response.set_content(headers + "|" + request.body, "application/octet-stream");
    });
}

WebStub::WebStub(bool tls) : state_(std::make_unique<State>()) {
    auto& server = state_->server;
    server = tls ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    server->set_default_headers({{"Server", "Stub"}});
    // One request per connection, so a client has to connect anew for the next.
    server->set_keep_alive_max_count(1);
    // Runs ahead of the routes, so requests for unknown paths count as well, and so does the one
    // that follows a redirect. Unhandled passes the request on to the routes.
    server->set_pre_routing_handler([this](const Request&, Response&) {
        ++state_->requests;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    state_->AddRoutes();

    // Binding happens here rather than in the thread, so that the port is known when the base
    // address is put together.
    const int port = server->bind_to_any_port("127.0.0.1");
    state_->base = std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
    state_->thread = std::thread([&server] { server->listen_after_bind(); });
    Eventually([&] { return server->is_running(); });
}

WebStub::~WebStub() {
    // Set before the join, because a stalled handler loops until it sees this flag, and the
    // listening thread cannot finish while a handler is still running.
    state_->closing = true;
    state_->server->stop();
    state_->thread.join();
}

std::string WebStub::Address(const std::string& path) const {
    return state_->base + path;
}

int WebStub::RequestCount() const {
    return state_->requests;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tried before the deadline is looked at, so it is tested at least once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace Testing
