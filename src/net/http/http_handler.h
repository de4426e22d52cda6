#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/http/http_message.h"
#include "platform/runtime/routine.h"

namespace Engine {
class WebRequest;
}

namespace Program::Core::Web {

/// One attempt at one request, and its outcome. Times are real seconds since start-up.
class HttpHandler final : public std::enable_shared_from_this<HttpHandler> {
public:
    enum class State { None, Succeed, FailedAPI, FailedHttp, FailedTimeout, FailedTimeoutAndDispose, Canceled };

    static constexpr float DEFAULT_TIMEOUT = 20;
    static constexpr float DEFAULT_TIMEOUT_DISPOSE = 60;

    explicit HttpHandler(Engine::Shared<const HttpRequest> request) : request_(std::move(request)) {}
    HttpHandler(const HttpHandler&) = delete;
    HttpHandler& operator=(const HttpHandler&) = delete;
    ~HttpHandler() { Dispose(); }

    /// The reply's code, or one of the client's ERROR_ codes; 0 while unfinished and when cancelled.
    int Code() const;
    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::None; }
    bool IsSucceed() const { return state_ == State::Succeed; }
    bool IsFailed() const { return state_ > State::Succeed; }
    bool IsCanceled() const { return state_ == State::Canceled; }
    /// True without a web request, too.
    bool IsDoneWWW() const;
    /// Whether a retry may go on waiting for this attempt's reply instead of sending the request again.
    bool IsRetry() const;

    const Engine::Shared<const HttpRequest>& Request() const { return request_; }
    /// Null until a reply has been read.
    const Engine::Shared<const HttpResponse>& Response() const { return response_; }
    const std::string& HttpError() const { return httpError_; }
    const std::string& HttpErrorStatus() const { return httpErrorStatus_; }

    float RequestStartTime() const { return requestStartTime_; }
    float DisposeTime() const { return disposeTime_; }
    float WorkedTime() const { return workedTime_; }
    float LatencyTime() const { return latencyTime_; }
    float WaitStartTime() const { return waitStartTime_; }
    float WaitTime() const { return waitTime_; }
    float PausedStartTime() const { return pausedStartTime_; }
    float PausedTime() const { return pausedTime_; }
    uint32_t ExternalOptionFlag() const { return externalOptionFlag_; }

    /// Paused time does not count towards `WaitTime`; it does towards `DisposeTime`.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    /// `waitTime` limits one wait: 0 is no limit and a negative value the default. `disposeTime`, never the shorter
    /// of the two, is the age at which a retry gives up on the reply.
    Engine::Shared<HttpHandler> SetTimer(float waitTime, float disposeTime);
    /// The least time between sending and taking the reply.
    Engine::Shared<HttpHandler> SetLatency(float seconds);
    Engine::Shared<HttpHandler> SetExternalOption(uint32_t bits);

    /// The callback will not run.
    void Cancel();
    /// Hands the web request to the WWWDisposer.
    void Dispose();

    std::string ToString() const;

private:
    friend class HttpQueue;
    friend class HttpClient;

    bool OwnsWebRequest() const { return www_ != nullptr; }
    void Send(const std::string& accessToken);
    /// Ends when there is an outcome. Whoever steps it keeps the handler alive.
    Engine::Routine Wait();

    void OnTimeout(float waited);
    void OnComplete(float elapsed);
    void OnResponse(Engine::Shared<const HttpResponse> response);
    void OnNetworkError();

    State state_ = State::None;
    Engine::Shared<const HttpRequest> request_;
    Engine::Shared<const HttpResponse> response_;
    std::string httpError_, httpErrorStatus_;

    bool paused_ = false;
    float requestStartTime_ = 0;
    float disposeTime_ = DEFAULT_TIMEOUT_DISPOSE;
    float workedTime_ = 0;
    float latencyTime_ = 0;
    float waitStartTime_ = 0;
    float waitTime_ = DEFAULT_TIMEOUT;
    float pausedStartTime_ = 0;
    float pausedTime_ = 0;
    uint32_t externalOptionFlag_ = 0;

    Engine::Shared<Engine::WebRequest> www_;
};

}  // namespace Program::Core::Web
