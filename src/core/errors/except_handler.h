#pragma once

#include <cstdint>
#include <string>

#include "core/domain/api_code.h"
#include "core/singleton/singleton.h"
#include "views/popups/popup.h"

namespace Program::Model::Service::Implement {

/// Decides what the player sees when a request to the game server fails, and offers the same popups for anybody's own
/// failures. Unless noted, a popup holds the HTTP client until it is answered. A reason is a short diagnostic text,
/// shown under the message.
///
/// A caller that handles some codes itself clears the handled codes, sets its own, and then sends its request.
class ExceptHandler : public Core::InternalSingleton<ExceptHandler> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Popup = View::Pop::Popup;
    using PopupRef = Engine::Ref<Popup>;
    using ResultCallback = Popup::OnResultCallback;

    /// The external option of a request that lets its every failure through to its callback.
    static constexpr int FLAG_IGNORE = 1;

    /// What the handler needs to know of a request that did not succeed.
    struct FailedRequest {
        // The codes of an exchange that brought no reply.
        static constexpr int ERROR_TIMEOUT = -10001;
        static constexpr int ERROR_HTTP = -10002;
        static constexpr int ERROR_TIMEOUT_AND_DISPOSE = -10003;

        int code = 0;
        int externalOptionFlag = 0;
        std::string httpErrorStatus;
        Engine::Action callback;  ///< Hands the request to its own callback.
        Engine::Action retry;     ///< Puts it back at the front of the queue.
    };

    enum class RenewalResult { Ok, Failed, Except };

    /// What went wrong, as the popup's message tells it. Each message is true of every failure that is given it.
    enum class Cause {
        Failed,             ///< Nothing more is known than that the step did not succeed.
        Unreachable,        ///< No answer came.
        Timeout,            ///< No answer came in time.
        Refused,            ///< The server answered that it could not do this.
        Download,           ///< The content could not be downloaded.
        DownloadDiskFull,   ///< The content could not be stored.
        SignIn,             ///< A social sign-in did not succeed.
        SignedInElsewhere,  ///< The account signed in on another device, which ended this one's sign-in.
        SignInExpired,
        DiskFull,     ///< The server could not store the player's progress.
        SaveDamaged,  ///< The server could not read the player's progress.
    };

    struct Hooks {
        // The HTTP client. While the listener is registered, it hands its failed requests to Except.
        Engine::Action registExceptionHandler, unregistExceptionHandler;
        Engine::Delegate<void(bool)> setHttpSuspended;

        /// Answers whether newer content exists. Throws when it cannot check now.
        Engine::Delegate<void(Engine::Delegate<void(bool)>)> checkAssetUpdate;

        // The account.
        Engine::Delegate<bool()> isLoggedIn;
        Engine::Action logout;
        Engine::Delegate<void(Engine::Delegate<void(RenewalResult)>)> updateAccessToken;

        /// A text of the remote configuration; empty without one, and while that service is closed.
        Engine::Delegate<std::string(int64_t code)> configText;
    };
    static Hooks& GetHooks();

    /// Passes the failure to the request's callback, or answers it with a popup.
    static void Except(const FailedRequest& request);

    /// RETRY runs `retry`; the other answer restarts softly.
    static PopupRef NetworkExcept(const std::string& reason, Engine::Action retry);
    static PopupRef TimeoutExcept(const std::string& reason, Engine::Action retry);
    static PopupRef DownloadExcept(const std::string& reason, Engine::Action retry);
    static PopupRef HttpExcept(const std::string& httpStatus, Engine::Action retry);
    static PopupRef UnhandledApiExcept(int code, Engine::Action retry);
    /// RETRY and RESTART, with the message of `cause`.
    static PopupRef NetworkExcept(Cause cause, const std::string& reason, Engine::Action retry);

    /// The only answer restarts softly.
    static PopupRef NetworkExceptWithCritical(const std::string& reason);
    static PopupRef NetworkExceptWithCritical(Cause cause, const std::string& reason);
    static PopupRef CriticalExcept(const std::string& message);
    static PopupRef AssetUpdatedExcept();
    /// The same, after opening the game's page in the store.
    static PopupRef ClientUpdatedExcept();
    /// The same, but the HTTP client runs on. An empty message gives the standard one.
    static PopupRef MaintenanceExcept(const std::string& message);

    /// The only answer quits. The HTTP client runs on.
    static PopupRef BlockedAccountExcept();
    /// The same, for a save that the server cannot read: no restart can mend it while the game runs.
    static PopupRef SaveDamagedExcept(const std::string& reason);

    /// OK is RETRY, and the other answer BACK.
    static PopupRef NetworkExceptWithBack(const std::string& reason, ResultCallback callback);
    static PopupRef NetworkExceptWithBack(Cause cause, const std::string& reason, ResultCallback callback);
    /// `cancelText` and `reason` may be empty.
    static PopupRef CustomExcept(const std::string& title, const std::string& message, const std::string& okText,
                                 const std::string& cancelText, const std::string& reason, ResultCallback callback);

    /// Holds the HTTP client from now until the returned callback runs.
    static ResultCallback WrappedCallback(ResultCallback callback);

    /// False when the code was there already.
    static bool SetHandledApiCode(int code);
    static bool SetHandledApiCode(Domain::Code::ApiCode code) { return SetHandledApiCode(static_cast<int>(code)); }
    static bool RemoveHandledApiCode(int code);
    static bool RemoveHandledApiCode(Domain::Code::ApiCode code) {
        return RemoveHandledApiCode(static_cast<int>(code));
    }
    static void ClearHandledApiCodes();

    /// While false, every failure goes to its request's callback.
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace Program::Model::Service::Implement
