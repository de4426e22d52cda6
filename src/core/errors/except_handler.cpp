/*
 * Routes each failed request either to its own callback or to a popup or recovery. Except lets
 * exempt failures through first, then tries the reserved codes, then the registered set shared by
 * all requests, and shows the unhandled popup for what remains. Recovery runs through the hooks,
 * which live apart from the singleton and hold the links to the HTTP client and the account.
 */
#include "core/errors/except_handler.h"

#include <unordered_set>

#include "platform/runtime/log.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

using Domain::Code::ApiCode;
using Cause = ExceptHandler::Cause;
using FailedRequest = ExceptHandler::FailedRequest;

namespace {

// The retry is captured by value because the renewal may answer after the failed request is gone.
// Failed and Except both end in the popup that only restarts, so the retry runs on Ok alone.
void RenewTokenAndRetry(const Action& retry) {
    ExceptHandler::GetHooks().updateAccessToken([retry](ExceptHandler::RenewalResult result) {
        if (result == ExceptHandler::RenewalResult::Ok) {
            retry();
        } else {
            ExceptHandler::NetworkExceptWithCritical(Format("RELOGIN FAILED:{0}", result));
        }
    });
}

/// The server finds the channel's data out of date: either there is newer content, or only the token is stale.
void RecoverFromChannelUpdate(const Action& retry) {
    // This names the static inside GetHooks, so the callback below may capture it by reference and
    // still use it after this function has returned.
    const ExceptHandler::Hooks& hooks = ExceptHandler::GetHooks();
    hooks.setHttpSuspended(true);

    const auto onChecked = [&hooks, retry](bool hasNewerContent) {
        // The hold set above ends before either branch, so the popup or the token renewal starts
        // without it. Each path through onChecked must lift it, or the client would stay
        // suspended.
        hooks.setHttpSuspended(false);
        if (hasNewerContent) {
            ExceptHandler::AssetUpdatedExcept();
        } else {
            RenewTokenAndRetry(retry);
        }
    };

    try {
        hooks.checkAssetUpdate(onChecked);
    } catch (const std::exception& error) {
        // A restart fetches whatever is new, so it is the right offer without an answer too.
        Log::Warning(error.what());
        onChecked(true);
    }
}

/// Answers the codes that no caller may take for itself; false for any other.
bool AnswerReservedCode(const FailedRequest& request) {
    // The set of handled codes is not consulted here, so registering one of these codes does not
    // bring it to the caller's callback.
    const ExceptHandler::Hooks& hooks = ExceptHandler::GetHooks();

    // These codes belong to FailedRequest, not to ApiCode, so they are matched as plain integers
    // before the cast below.
    switch (request.code) {
        case FailedRequest::ERROR_TIMEOUT:
        case FailedRequest::ERROR_TIMEOUT_AND_DISPOSE:
            ExceptHandler::TimeoutExcept(ToText(request.code), request.retry);
            return true;
        case FailedRequest::ERROR_HTTP: ExceptHandler::HttpExcept(request.httpErrorStatus, request.retry); return true;
    }

    switch (static_cast<ApiCode>(request.code)) {
        case ApiCode::INVALID_ACCESS_TOKEN:
        case ApiCode::ACCESS_TOKEN_EXPIRED: {
            // The server ends a token when the account signs in elsewhere.
            const bool elsewhere = request.code == static_cast<int>(ApiCode::INVALID_ACCESS_TOKEN);
            // The account is signed out before the popup appears, so the soft restart it offers
            // begins without the refused token.
            hooks.logout();
            ExceptHandler::NetworkExceptWithCritical(elsewhere ? Cause::SignedInElsewhere : Cause::SignInExpired,
                                                     Format("DUPLICATED:{0}", request.code));
            return true;
        }
        case ApiCode::STORAGE_FULL:
            ExceptHandler::NetworkExcept(Cause::DiskFull, Format("CODE:{0}", request.code), request.retry);
            return true;
        case ApiCode::STORAGE_DAMAGED: ExceptHandler::SaveDamagedExcept(Format("CODE:{0}", request.code)); return true;
        case ApiCode::CLIENT_UPDATE_REQUIRED: ExceptHandler::ClientUpdatedExcept(); return true;
        case ApiCode::CHANNEL_DATA_UPDATE_REQUIRED:
            // Renewing a token makes sense only for a signed-in account; without one the case
            // falls through to the plain update popup.
            if (hooks.isLoggedIn()) {
                RecoverFromChannelUpdate(request.retry);
                return true;
            }
            [[fallthrough]];
        case ApiCode::COMMON_DATA_UPDATE_REQUIRED: ExceptHandler::AssetUpdatedExcept(); return true;
        default: return false;
    }
}

}  // namespace

class ExceptHandler::_Singleton : public ISingleton {
public:
    std::unordered_set<int> handledApiCodes;
    bool enabled = true;

    void OpenSingleton() override { GetHooks().registExceptionHandler(); }
    void CloseSingleton() override { GetHooks().unregistExceptionHandler(); }
};

Shared<Core::ISingleton> ExceptHandler::NewSingleton() {
    return MakeShared<_Singleton>();
}

ExceptHandler::Hooks& ExceptHandler::GetHooks() {
    // Built on first use and kept until the program ends, so hooks can be assigned before the
    // singleton opens and survive its closing.
    static Hooks hooks;
    return hooks;
}

void ExceptHandler::Except(const FailedRequest& request) {
    // Zero and positive codes pass straight through. The flag is tested as a bit: an option of 3
    // contains FLAG_IGNORE and passes, while 2 does not.
    if (!Enabled() || request.code >= 0 || (request.externalOptionFlag & FLAG_IGNORE)) return request.callback();
    if (AnswerReservedCode(request)) return;

    // The lookup happens when the failure arrives, not when the request was sent, so changing the
    // set meanwhile changes the outcome for requests still under way.
    if (Singleton().handledApiCodes.contains(request.code)) {
        request.callback();
    } else {
        UnhandledApiExcept(request.code, request.retry);
    }
}

bool ExceptHandler::SetHandledApiCode(int code) {
    return Singleton().handledApiCodes.insert(code).second;
}

bool ExceptHandler::RemoveHandledApiCode(int code) {
    return Singleton().handledApiCodes.erase(code) > 0;
}

void ExceptHandler::ClearHandledApiCodes() {
    Singleton().handledApiCodes.clear();
}

bool ExceptHandler::Enabled() {
    return Singleton().enabled;
}

void ExceptHandler::SetEnabled(bool enabled) {
    Singleton().enabled = enabled;
}

}  // namespace Program::Model::Service::Implement
