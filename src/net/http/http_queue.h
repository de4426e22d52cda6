#pragma once

#include <deque>
#include <memory>
#include <string>

#include "net/http/http_client_observer.h"
#include "net/http/http_handler.h"

namespace Program::Core::Web {

/// The inside of HttpClient: sends the queued attempts one at a time and tells the listeners how each one ended.
/// Its runner keeps it alive, since a callback may close the client.
class HttpQueue : public std::enable_shared_from_this<HttpQueue> {
public:
    std::string accessToken;
    int lastErrorCode = 0;
    Engine::Shared<HttpHandler> lastCall;
    Util::HttpClientObserver<std::string, Engine::Json> invokeListener, invokeListenerAlways;
    Util::HttpClientObserverSimple<Engine::Shared<HttpHandler>> exceptionHandler;

    void AddLast(Engine::Shared<HttpHandler> handler);
    void AddFirst(Engine::Shared<HttpHandler> handler);
    void StopAll();

    bool Work() const { return !runner_.expired(); }
    bool Suspended() const { return suspended_; }
    void SetSuspended(bool suspended);

    void OnDispatch(const Engine::Shared<HttpHandler>& handler);

private:
    /// Lives in a runner's frame, so the queue also notices a runner that the task host has dropped.
    struct Shift {};

    void StartRunner();
    static Engine::Routine Poll(Engine::Shared<HttpQueue> self, std::shared_ptr<Shift> shift);
    void OnDispatchInvoke(const HttpHandler& handler);

    std::deque<Engine::Shared<HttpHandler>> requestQueue_;
    std::weak_ptr<Shift> runner_;
    bool suspended_ = false;
};

}  // namespace Program::Core::Web
