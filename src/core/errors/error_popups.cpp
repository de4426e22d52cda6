/*
 * Turns failures into popups whose answer decides how the game goes on: retry, go back, restart or
 * quit. The methods choose a message, a set of buttons and a follow-up, and wherever the follow-up
 * passes through WrappedCallback, HTTP is suspended until the player answers. The maintenance and
 * blocked-account popups leave HTTP as it is. Restarts go through RestartGame, which waits for one
 * that is already under way.
 */
#include "core/app/app.h"
#include "core/app/locale_text.h"
#include "core/app/restart.h"
#include "core/errors/except_handler.h"
#include "core/web_view/web_page.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/base/view_string.h"
#include "views/popups/notice_popup.h"
#include "views/popups/view_helper.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

using View::Common::ViewHelper;
using PopupRef = ExceptHandler::PopupRef;
using Answer = Shared<View::Pop::Popup::Result>;

namespace {

// Holds only the id and the fallback, so that it can be a constant; the text is looked up each
// time Text is called.
struct Message {
    int64_t localeId;
    const char* fallback;

    std::string Text() const { return Core::LocaleText::Get(localeId, fallback); }
};

constexpr Message MAINTENANCE{90005000, "MAINTENANCE"};
constexpr Message TIMEOUT{90005001, "TIMEOUT"};
constexpr Message FAILED{90005002, "FAILED"};
constexpr Message DOWNLOAD_FAILED{90005003, "DOWNLOAD FAILED"};

constexpr int64_t QUIT_TEXT = 90007002;

// The switch has no default, so a compiler can warn about a new cause that lacks a message.
Message MessageOf(ExceptHandler::Cause cause) {
    using enum ExceptHandler::Cause;
    switch (cause) {
        case Failed: return FAILED;
        case Unreachable: return {90005004, "The server could not be reached."};
        case Timeout: return TIMEOUT;
        case Refused: return {90005005, "The server answered, but could not do this."};
        case Download: return DOWNLOAD_FAILED;
        case DownloadDiskFull: return {90005011, "The disk is full, so the content could not be saved."};
        case SignIn: return {90005008, "Signing in could not be completed."};
        case SignedInElsewhere: return {90005006, "Your account was signed in on another device."};
        case SignInExpired: return {90005007, "Your sign-in has expired."};
        case DiskFull: return {90005009, "The disk is full, so your progress could not be saved."};
        case SaveDamaged: return {90005010, "Your saved game is damaged and could not be read."};
    }
    // Reached only by a number that is none of the named causes.
    return FAILED;
}

// The key under which the configText hook is asked for the address of the store page.
constexpr int64_t STORE_PAGE_CONFIG = 19000002;
constexpr const char* DEFAULT_STORE_PAGE = "https://velmarto.example/download";

// Looks once a frame and resets on the first frame in which no restart is running.
Engine::Routine RestartAfterThisOne() {
    while (Program::Restart::IsRestarting()) co_yield Engine::NextFrame{};
    App::Reset();
}

/// A restart's last frames ignore another, and an answer that is ignored would leave the game waiting for ever.
void RestartGame() {
    if (!Program::Restart::IsRestarting()) return App::Reset();
    Ext::Quelt3D::CoroutineTaskManager::AddTask(RestartAfterThisOne());
}

// Takes the answer only to fit the callback type: every button leads to the restart.
void RestartSoftly(const Answer&) {
    RestartGame();
}

/// Without a browser the player is given the address first, since the restart leads to the same question.
void OpenStorePageAndRestart(const Answer&) {
    const std::string page = ExceptHandler::GetHooks().configText(STORE_PAGE_CONFIG);
    // The restart is handed over as the follow-up of OpenPage and is not called here, so it does
    // not run ahead of the page.
    Web::OpenPage(page.empty() ? DEFAULT_STORE_PAGE : page, &RestartGame);
}

PopupRef OfferRetry(const Message& message, const std::string& reason, const Action& retry) {
    // The retry is copied into the callback, because the answer comes after this function has
    // returned. Ok runs it, and every other answer restarts the game.
    const auto onAnswer = [retry](const Answer& answer) { answer->isOk ? retry() : RestartGame(); };
    return ViewHelper::OpenNetworkErrorPopup(message.Text(), reason, ExceptHandler::WrappedCallback(onAnswer));
}

}  // namespace

// Suspends HTTP as soon as it is called, not when the popup opens. The returned callback is what
// lifts the suspension, so it must go to a popup that will be answered.
ExceptHandler::ResultCallback ExceptHandler::WrappedCallback(ResultCallback callback) {
    RequireOpen();
    GetHooks().setHttpSuspended(true);

    return [callback](const Answer& answer) {
        // Comes before the callback, since a retry or a restart may need to send requests itself.
        GetHooks().setHttpSuspended(false);
        callback(answer);
    };
}

PopupRef ExceptHandler::NetworkExcept(const std::string& reason, Action retry) {
    return OfferRetry(FAILED, reason, retry);
}

PopupRef ExceptHandler::NetworkExcept(Cause cause, const std::string& reason, Action retry) {
    return OfferRetry(MessageOf(cause), reason, retry);
}

PopupRef ExceptHandler::TimeoutExcept(const std::string& reason, Action retry) {
    return OfferRetry(TIMEOUT, reason, retry);
}

PopupRef ExceptHandler::DownloadExcept(const std::string& reason, Action retry) {
    return OfferRetry(DOWNLOAD_FAILED, reason, retry);
}

PopupRef ExceptHandler::HttpExcept(const std::string& httpStatus, Action retry) {
    // The status goes into the reason beneath the message: "503" is shown as "HTTPSTATUS:503".
    return NetworkExcept(Cause::Unreachable, "HTTPSTATUS:" + httpStatus, std::move(retry));
}

PopupRef ExceptHandler::UnhandledApiExcept(int code, Action retry) {
    // A code of 17 gives the reason "CODE:17".
    return NetworkExcept(Cause::Refused, Format("CODE:{0}", code), std::move(retry));
}

PopupRef ExceptHandler::NetworkExceptWithCritical(const std::string& reason) {
    return NetworkExceptWithCritical(Cause::Failed, reason);
}

PopupRef ExceptHandler::NetworkExceptWithCritical(Cause cause, const std::string& reason) {
    return ViewHelper::OpenNetworkErrorPopupWithCritical(MessageOf(cause).Text(), reason,
                                                         WrappedCallback(&RestartSoftly));
}

// The caller decides what going back means; its callback runs after HTTP has been released.
PopupRef ExceptHandler::NetworkExceptWithBack(const std::string& reason, ResultCallback callback) {
    return NetworkExceptWithBack(Cause::Failed, reason, std::move(callback));
}

PopupRef ExceptHandler::NetworkExceptWithBack(Cause cause, const std::string& reason, ResultCallback callback) {
    return ViewHelper::OpenNetworkErrorPopupWithBack(MessageOf(cause).Text(), reason,
                                                     WrappedCallback(std::move(callback)));
}

PopupRef ExceptHandler::MaintenanceExcept(const std::string& message) {
    // The plain callback below skips WrappedCallback and with it the check that the handler is
    // open, so the check is made here.
    RequireOpen();
    // A message from the caller takes precedence, and the built-in text fills in only for an empty
    // one.
    return ViewHelper::OpenNetworkErrorPopupWithCritical(message.empty() ? MAINTENANCE.Text() : message, "",
                                                         &RestartSoftly);
}

PopupRef ExceptHandler::CriticalExcept(const std::string& message) {
    return ViewHelper::OpenErrorPopup(message, WrappedCallback(&RestartSoftly));
}

PopupRef ExceptHandler::AssetUpdatedExcept() {
    return ViewHelper::OpenPatchUpdatedPopup(WrappedCallback(&RestartSoftly));
}

PopupRef ExceptHandler::ClientUpdatedExcept() {
    // Whatever the player answers, the store page is opened and the restart follows.
    return ViewHelper::OpenApplicationUpdatePopup(WrappedCallback(&OpenStorePageAndRestart));
}

PopupRef ExceptHandler::BlockedAccountExcept() {
    // Checked here for the same reason as in MaintenanceExcept: the callback is not wrapped.
    RequireOpen();
    return ViewHelper::OpenBlockedAccountPopup([](const Answer&) { App::Quit(); });
}

PopupRef ExceptHandler::SaveDamagedExcept(const std::string& reason) {
    const std::string title = View::ViewString<int64_t>::GetString(ViewHelper::VStrNetErrorTitle, "NETWORK ERROR");
    // The empty cancel text leaves a single button, and its answer quits the game. With a reason
    // the popup is "NetworkPopup1Btn", without one "SystemPopup1Btn".
    return CustomExcept(title, MessageOf(Cause::SaveDamaged).Text(), Core::LocaleText::Get(QUIT_TEXT, "QUIT"), "",
                        reason, [](const Answer&) { App::Quit(); });
}

PopupRef ExceptHandler::CustomExcept(const std::string& title, const std::string& message, const std::string& okText,
                                     const std::string& cancelText, const std::string& reason,
                                     ResultCallback callback) {
    const auto params = MakeShared<View::Pop::NoticePopup::Params>();
    params->foremost = params->blind = true;
    params->title = title;
    params->btnOkText = okText;
    params->btnCancelText = cancelText;

    // The two kinds of popup take their text from different fields: one message alone, or a list
    // with the reason second. This test must agree with the one that picks the kind below.
    if (reason.empty()) {
        params->message = message;
    } else {
        params->messageList = {message, reason};
    }

    const std::string kind = reason.empty() ? "SystemPopup" : "NetworkPopup";
    // The name is put together from both choices: an empty reason with a cancel text gives
    // "SystemPopup2Btn". A popup must exist under each of the four names.
    return Popup::Open(kind + (cancelText.empty() ? "1Btn" : "2Btn"), params, WrappedCallback(std::move(callback)));
}

}  // namespace Program::Model::Service::Implement
