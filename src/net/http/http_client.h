#pragma once

#include <cstdint>
#include <string>

#include "core/singleton/singleton.h"
#include "net/http/http_handler.h"

namespace Program::Core::Web {

/// The only client of the game server's API. Requests are sent strictly one at a time, in queue order.
///
/// A success goes to the request's callback. A failure goes to the exception listeners, and to the callback only when
/// there is none. A cancelled request goes nowhere. Callbacks and listeners may call the client, and close it.
class HttpClient : public InternalSingletonMT<HttpClient> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Request = HttpRequest;
    using Response = HttpResponse;
    using Invoke = HttpInvoke;
    using Handler = HttpHandler;
    using Callback = HttpCallback;
    using Params = Engine::Json::Array;
    using InvokeListener = Engine::Delegate<void(const Engine::Json&)>;

    static constexpr int16_t ERROR_TIMEOUT = -10001;
    static constexpr int16_t ERROR_HTTP = -10002;
    static constexpr int16_t ERROR_TIMEOUT_AND_DISPOSE = -10003;

    /// An idle client sends the request before this returns.
    static Engine::Shared<Handler> DoRequest(Callback callback, std::string clazz, std::string method,
                                             Params params = {});
    static Engine::Shared<Handler> DoRequestFront(Callback callback, std::string clazz, std::string method,
                                                  Params params = {});
    /// Sends nothing, and calls back at once with code 1000.
    static Engine::Shared<Handler> DoRequestFake(Callback callback, std::string clazz, std::string method,
                                                 Params params = {});
    /// Queues a failed attempt again, at the front: the same handler while its reply may still come, else a new one
    /// with the default timers. Returns the one queued.
    static Engine::Shared<Handler> DoRequestRetry(Engine::Shared<Handler> handleOld);

    /// Releases finished web requests; once a frame.
    static void Update();
    /// Cancels the queued requests. The one in flight still completes.
    static void StopAll();

    /// While set, no request starts, and the one in flight cannot time out.
    static bool Suspended();
    static void SetSuspended(bool suspended);

    static const std::string& ApiAddress();
    static void SetApiAddress(std::string address);
    static int ApiVersion();
    static void SetApiVersion(int version);
    static const std::string& AccessToken();
    static void SetAccessToken(std::string token);

    static int LastErrorCode();
    static Engine::Shared<Handler> LastCall();
    /// Whether the queue is being worked off.
    static bool Work();

    /// With `always`, the listener also hears the invokes of failed replies.
    static void RegistInvoke(const std::string& name, const InvokeListener& listener, bool always = false);
    static void UnregistInvoke(const std::string& name, const InvokeListener& listener);
    static void UnregistInvokeAllByName(const std::string& name);
    static void UnregistInvokeAll();

    static void RegistExceptionHandler(Callback listener);
    static void UnregistExceptionHandler(const Callback& listener);
    static void UnregistExceptionHandlerAll();

    /// Letters A to Z. Not for secrets.
    static std::string GetRandomString(int count);
};

}  // namespace Program::Core::Web
