/*
 * Gives the whole program one entry to the API through static calls. The settings and the request
 * queue live in a singleton; a request is built with the current address, wrapped in a handler and
 * put at either end of the queue. A fake request skips sending and goes straight to the dispatch
 * step. The access token, the last error and the listeners belong to the queue, so requests share
 * them.
 */
#include "net/http/http_client.h"

#include "net/http/http_queue.h"
#include "net/http/www_disposer.h"
#include "platform/runtime/random.h"

using namespace Engine;

namespace Program::Core::Web {

class HttpClient::_Singleton : public ISingleton {
public:
    std::string apiAddress = "http://:8888";
    int apiVersion = 1;
    // The pointer is const, so one singleton keeps one queue throughout.
    const Shared<HttpQueue> queue = MakeShared<HttpQueue>();

    void CloseSingleton() override { queue->StopAll(); }
};

namespace {

// Not negative, so HttpHandler::OnResponse records it as a success.
constexpr int FAKE_REPLY_CODE = 1000;

/// A copy, which outlives a callback that closes the client.
Shared<HttpQueue> Queue() {
    return HttpClient::Singleton().queue;
}

Shared<HttpHandler> NewHandler(HttpCallback callback, std::string clazz, std::string method, Json::Array params) {
    return MakeShared<HttpHandler>(MakeShared<HttpRequest>(std::move(callback), HttpClient::ApiAddress(),
                                                           std::move(clazz), std::move(method), std::move(params)));
}

}  // namespace

Shared<ISingleton> HttpClient::NewSingleton() {
    return MakeShared<_Singleton>();
}

Shared<HttpHandler> HttpClient::DoRequest(Callback callback, std::string clazz, std::string method, Params params) {
    auto handler = NewHandler(std::move(callback), std::move(clazz), std::move(method), std::move(params));
    Queue()->AddLast(handler);
    return handler;
}

Shared<HttpHandler> HttpClient::DoRequestFront(Callback callback, std::string clazz, std::string method,
                                               Params params) {
    auto handler = NewHandler(std::move(callback), std::move(clazz), std::move(method), std::move(params));
    Queue()->AddFirst(handler);
    return handler;
}

Shared<HttpHandler> HttpClient::DoRequestFake(Callback callback, std::string clazz, std::string method, Params params) {
    auto handler = NewHandler(std::move(callback), std::move(clazz), std::move(method), std::move(params));
    // The outcome has to be in place before OnDispatch, since no reply will supply it.
    handler->OnResponse(MakeShared<Response>(Response::JsonData{.code = FAKE_REPLY_CODE}));
    Queue()->OnDispatch(handler);
    return handler;
}

Shared<HttpHandler> HttpClient::DoRequestRetry(Shared<Handler> handleOld) {
    Shared<Handler> handler = handleOld;
    // A reused handler keeps its web request, so a late reply can still serve. With a dispose time
    // of 60, a request sent at second 100 is reused at 130, but at 165 only if its web request has
    // finished. Otherwise a new handler takes over the same request, callback included, and the
    // old one is cancelled.
    if (!handleOld->IsRetry()) {
        handler = MakeShared<Handler>(handleOld->Request());
        handleOld->Cancel();
    }
    Queue()->AddFirst(handler);
    return handler;
}

void HttpClient::Update() {
    // Only the disposer is stepped here, not the queue.
    Util::WWWDisposer::Update();
}

void HttpClient::StopAll() {
    Queue()->StopAll();
}

bool HttpClient::Suspended() {
    return Queue()->Suspended();
}

void HttpClient::SetSuspended(bool suspended) {
    Queue()->SetSuspended(suspended);
}

const std::string& HttpClient::ApiAddress() {
    return Singleton().apiAddress;
}

void HttpClient::SetApiAddress(std::string address) {
    Singleton().apiAddress = std::move(address);
}

int HttpClient::ApiVersion() {
    return Singleton().apiVersion;
}

void HttpClient::SetApiVersion(int version) {
    Singleton().apiVersion = version;
}

const std::string& HttpClient::AccessToken() {
    // The reference points into the queue's own string, so it shows later changes by
    // SetAccessToken and is valid only while the queue lives.
    return Singleton().queue->accessToken;
}

void HttpClient::SetAccessToken(std::string token) {
    Queue()->accessToken = std::move(token);
}

int HttpClient::LastErrorCode() {
    return Queue()->lastErrorCode;
}

Shared<HttpHandler> HttpClient::LastCall() {
    return Queue()->lastCall;
}

bool HttpClient::Work() {
    return Queue()->Work();
}

void HttpClient::RegistInvoke(const std::string& name, const InvokeListener& listener, bool always) {
    Queue()->invokeListener.regist(name, listener);
    if (always) Queue()->invokeListenerAlways.regist(name, listener);
}

void HttpClient::UnregistInvoke(const std::string& name, const InvokeListener& listener) {
    // Whether the listener was registered with `always` is not recorded, so both tables are tried.
    Queue()->invokeListener.unregist(name, listener);
    Queue()->invokeListenerAlways.unregist(name, listener);
}

void HttpClient::UnregistInvokeAllByName(const std::string& name) {
    Queue()->invokeListener.unregistAllByKey(name);
    Queue()->invokeListenerAlways.unregistAllByKey(name);
}

void HttpClient::UnregistInvokeAll() {
    Queue()->invokeListener.unregistAll();
    Queue()->invokeListenerAlways.unregistAll();
}

void HttpClient::RegistExceptionHandler(Callback listener) {
    Queue()->exceptionHandler.regist(std::move(listener));
}

void HttpClient::UnregistExceptionHandler(const Callback& listener) {
    Queue()->exceptionHandler.unregist(listener);
}

void HttpClient::UnregistExceptionHandlerAll() {
    Queue()->exceptionHandler.unregistAll();
}

std::string HttpClient::GetRandomString(int count) {
    Random random;
    std::string letters;
    // The upper bound is exclusive, so 'Z' + 1 lets Z occur. A count of 0 or less gives an empty
    // string.
    for (int i = 0; i < count; ++i) letters += static_cast<char>(random.Next('A', 'Z' + 1));
    return letters;
}

}  // namespace Program::Core::Web
