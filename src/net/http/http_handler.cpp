/*
 * Runs one attempt at a request: seals and posts the parameters, waits frame by frame, and turns a
 * reply, an error or a timeout into a state. Send comes before Wait, which measures the attempt's
 * age from the time that Send sets. Completing and cancelling hand the web request to the
 * disposer, but a timeout keeps it, so Wait can run again on the same attempt.
 */
#include "net/http/http_handler.h"

#include <algorithm>
#include <optional>

#include "core/cipher/cipher.h"
#include "core/domain/api_code.h"
#include "net/http/http_client.h"
#include "net/http/www_disposer.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/web/web_request.h"
#include "platform/runtime/base64.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/path_helpers.h"

using namespace Engine;

namespace Program::Core::Web {

namespace {

constexpr const char* ACCESS_TOKEN_HEADER = "X-Photon-AccessToken";

/// A server that speaks another cipher expects a newer client.
constexpr int UNDECIPHERABLE = static_cast<int>(Model::Domain::Code::ApiCode::CLIENT_UPDATE_REQUIRED);

std::string Seal(const Json::Array& parameters) {
    const std::string text = Json(parameters).Dump(JsonLayout::Indented);
    // Unseal reverses these two steps, Base64 first. value() throws when the cipher gives nothing,
    // so unencrypted text is not sent instead.
    return Base64::Encode(Cipher::Encrypt(Cipher::Algorithm::Simple, AsBytes(text)).value());
}

std::optional<Bytes> Unseal(std::string_view body) {
    try {
        return Cipher::Decrypt(Cipher::Algorithm::Simple, Base64::Decode(body));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

int HttpHandler::Code() const {
    switch (state_) {
        case State::Succeed:
        case State::FailedAPI: return response_->Code();
        case State::FailedHttp: return HttpClient::ERROR_HTTP;
        case State::FailedTimeout: return HttpClient::ERROR_TIMEOUT;
        case State::FailedTimeoutAndDispose: return HttpClient::ERROR_TIMEOUT_AND_DISPOSE;
        // A reply may carry code 0 as well, so only the state tells whether the attempt is
        // unfinished.
        default: return 0;
    }
}

bool HttpHandler::IsDoneWWW() const {
    return !www_ || www_->IsDone();
}

bool HttpHandler::IsRetry() const {
    return www_ && (www_->IsDone() || Time::RealNow() - requestStartTime_ < disposeTime_);
}

void HttpHandler::SetPaused(bool paused) {
    // A repeated call must not reset the start of a pause. A pause from second 10 to 14 adds 4 to
    // pausedTime_, and only when it ends.
    if (paused == paused_) return;

    paused_ = paused;
    if (paused) {
        pausedStartTime_ = Time::RealNow();
    } else {
        pausedTime_ += Time::RealNow() - pausedStartTime_;
    }
}

Shared<HttpHandler> HttpHandler::SetTimer(float waitTime, float disposeTime) {
    waitTime_ = waitTime < 0 ? DEFAULT_TIMEOUT : waitTime;
    // SetTimer(-1, 5) gives 20 for both, while SetTimer(30, 60) keeps its values.
    disposeTime_ = std::max(disposeTime, waitTime_);
    return shared_from_this();
}

Shared<HttpHandler> HttpHandler::SetLatency(float seconds) {
    latencyTime_ = seconds;
    return shared_from_this();
}

Shared<HttpHandler> HttpHandler::SetExternalOption(uint32_t bits) {
    externalOptionFlag_ = bits;
    return shared_from_this();
}

void HttpHandler::Cancel() {
    state_ = State::Canceled;
    Dispose();
}

void HttpHandler::Dispose() {
    // www_ is emptied as it is handed over, so a second call, such as the destructor's, adds
    // nothing.
    if (www_) Util::WWWDisposer::Add(std::exchange(www_, nullptr));
}

void HttpHandler::Send(const std::string& accessToken) {
    // A request that cannot be made leaves no web request, and so ends as a network error.
    Log::Guard([&] {
        auto www = WebRequest::Post(request_->Url(), Seal(request_->Params()), "application/json");
        if (!accessToken.empty()) www->SetHeader(ACCESS_TOKEN_HEADER, accessToken);
        www->Send();
        www_ = std::move(www);
    });
    requestStartTime_ = Time::RealNow();
}

Routine HttpHandler::Wait() {
    // Each wait gets its full time anew, while requestStartTime_ stays, so the age keeps growing
    // over retries.
    pausedTime_ = 0;
    waitStartTime_ = Time::RealNow();

    while (true) {
        const float elapsed = Time::RealNow() - requestStartTime_;
        // Checked before the first yield, so a retry whose reply has already come ends without
        // losing a frame.
        if (elapsed > latencyTime_ && IsDoneWWW()) co_return OnComplete(elapsed);

        co_yield NextFrame{};
        // Cancelling takes the web request away, which IsDoneWWW reads as done; without this exit
        // the next round could turn Canceled into FailedHttp.
        if (IsCanceled()) co_return;

        const float waited = Time::RealNow() - waitStartTime_ - pausedTime_;
        // A running pause is not yet in pausedTime_, hence the test of paused_. With a limit of
        // 20, a wait begun at second 100 and paused from 105 to 115 times out after 130.
        if (!paused_ && waitTime_ != 0 && waited > waitTime_) co_return OnTimeout(waited);
    }
}

/// The web request runs on, so that a retry can still take its reply.
void HttpHandler::OnTimeout(float waited) {
    workedTime_ = waited;
    // Counted from sending, over all waits and pauses: with a limit of 60, age 40 gives
    // FailedTimeout and age 61 FailedTimeoutAndDispose.
    const bool tooOld = disposeTime_ < Time::RealNow() - requestStartTime_;
    state_ = tooOld ? State::FailedTimeoutAndDispose : State::FailedTimeout;
}

void HttpHandler::OnComplete(float elapsed) {
    workedTime_ = elapsed;

    // The null test has to stay first, because the other tests and the branches below read from
    // www_.
    if (!www_ || !www_->Error().empty() || www_->Body().empty()) {
        OnNetworkError();
    } else if (const std::optional<Bytes> text = Unseal(www_->Body()); !text) {
        OnResponse(MakeShared<HttpResponse>(HttpResponse::JsonData{.code = UNDECIPHERABLE}));
    } else if (const auto response = HttpResponse::TryParse(AsText(*text))) {
        OnResponse(response);
    } else {
        OnNetworkError();
    }
    // Comes last, because OnNetworkError takes the error and status from www_.
    Dispose();
}

void HttpHandler::OnResponse(Shared<const HttpResponse> response) {
    response_ = std::move(response);
    // The sign of the code decides: 0 and 1000 are successes, -1 is FailedAPI.
    state_ = response_->Code() >= 0 ? State::Succeed : State::FailedAPI;
}

void HttpHandler::OnNetworkError() {
    response_ = nullptr;
    httpError_ = www_ ? www_->Error() : "UNKNOWN";
    httpErrorStatus_ = www_ ? Ext::Quelt3D::QueltExtension::GetHttpStatus(*www_) : "UNKNOWN_STATUS";
    state_ = State::FailedHttp;
}

std::string HttpHandler::ToString() const {
    const Json record = Json::Object{
        {"state", state_},
        {"request", request_->Describe()},
        {"response", response_ ? response_->Describe() : Json()},
        {"httpError", httpError_},
        {"httpErrorStatus", httpErrorStatus_},
        {"paused", paused_},
        {"requestStartTime", requestStartTime_},
        {"disposeTime", disposeTime_},
        {"workedTime", workedTime_},
        {"latencyTime", latencyTime_},
        {"waitStartTime", waitStartTime_},
        {"waitTime", waitTime_},
        {"pausedStartTime", pausedStartTime_},
        {"pausedTime", pausedTime_},
        {"externalOptionFlag", externalOptionFlag_},
    };
    return record.Dump(JsonLayout::Indented);
}

}  // namespace Program::Core::Web
