#include "net/status/api_services.h"

#include "core/errors/except_handler.h"
#include "core/versions/versions.h"
#include "net/api/api_invoke.h"
#include "net/http/http_client.h"
#include "net/status/net_time.h"

using Program::Core::Web::HttpClient;

namespace Program::Model::Service::ApiServices {

using Implement::ApiInvoke;
using Implement::ExceptHandler;

namespace {

void ReportFailure(const Engine::Shared<HttpClient::Handler>& handler) {
    ExceptHandler::Except({
        .code = handler->Code(),
        .externalOptionFlag = static_cast<int>(handler->ExternalOptionFlag()),
        .httpErrorStatus = handler->HttpErrorStatus(),
        .callback = [handler] { handler->Request()->Callback()(handler); },
        .retry = [handler] { HttpClient::DoRequestRetry(handler); },
    });
}

void ConnectExceptHandler() {
    ExceptHandler::Hooks& hooks = ExceptHandler::GetHooks();
    hooks.registExceptionHandler = [] { HttpClient::RegistExceptionHandler(&ReportFailure); };
    hooks.unregistExceptionHandler = [] { HttpClient::UnregistExceptionHandler(&ReportFailure); };

    // A popup can outlive the client: one is closed by a restart, for example.
    hooks.setHttpSuspended = [](bool suspended) {
        if (HttpClient::IsOpened()) HttpClient::SetSuspended(suspended);
    };
}

}  // namespace

void Open() {
    HttpClient::Open();
    HttpClient::SetApiVersion(Core::Versions::Api());
    NetTime::Open();
    ApiInvoke::Open();

    ConnectExceptHandler();
    ExceptHandler::Open();
}

void Close() {
    ApiInvoke::Close();
    ExceptHandler::Close();
    NetTime::Close();
    HttpClient::Close();
}

void Update() {
    HttpClient::Update();
    NetTime::Update();
}

}  // namespace Program::Model::Service::ApiServices
