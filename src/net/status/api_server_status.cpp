#include "net/status/api_server_status.h"

#include "core/domain/api_code.h"
#include "net/http/http_handler.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service {

ApiServerStatus ApiServerStatus::Of(const Core::Web::HttpHandler& call) {
    using Outcome = Core::Web::HttpHandler::State;
    constexpr int OUTDATED = static_cast<int>(Domain::Code::ApiCode::CLIENT_UPDATE_REQUIRED);

    switch (call.GetState()) {
        case Outcome::Succeed: return {State::Online, call.Code(), ""};
        case Outcome::Canceled: return {State::Unknown, -1, "CANCELLED"};
        case Outcome::None: return {State::Unknown, -1, "UNKNOWN"};
        case Outcome::FailedTimeout: return {State::TimeOut, -1, "TIMEDOUT"};
        case Outcome::FailedHttp: return {State::Failed, call.Code(), call.HttpErrorStatus()};
        default: break;
    }
    if (call.Code() == OUTDATED) return {State::Updated, OUTDATED, "UPDATED"};
    return {State::Error, call.Code(), "API_ERROR"};
}

std::string ApiServerStatus::ToString() const {
    return IsError() ? error : Engine::Format("{{STATE:{0}, CODE:{1}}}", state, code);
}

}  // namespace Program::Model::Service
