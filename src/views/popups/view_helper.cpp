/*
 * Opens the ready-made system notices. Each opener gathers its texts in a Notice, and OpenNotice
 * turns that into popup params and opens the popup by name. The name has to suit the texts: the
 * network notices with a Cancel text use the two-button popup, those without one use a one-button
 * popup. Texts such as "RESTART" or "EXIT" are mere labels here; acting on the answer is left to
 * the callback.
 */
#include "views/popups/view_helper.h"

#include <utility>
#include <vector>

#include "views/base/view_string.h"
#include "views/popups/notice_popup.h"

namespace Program::View::Common {

using Pop::Popup;

namespace {

// The texts of one notice. Fields that an opener does not name stay empty, and OpenNotice writes
// the empty ones into the params too.
struct Notice {
    std::string title{};
    std::string message{};
    std::vector<std::string> lines{};
    std::string ok{};
    std::string cancel{};
};

// Looks the text up at each opening and keeps nothing, with the English wording passed along as
// the default.
std::string Say(int64_t key, const std::string& defaultText) {
    return ViewString<int64_t>::GetString(key, defaultText);
}

// The single way to Popup::Open for all openers, so a setting made here reaches every system
// notice. The params are new for each call; no texts carry over from one notice to the next.
Ref<Popup> OpenNotice(const std::string& name, Notice notice, ViewHelper::Callback callback) {
    const auto p = MakeShared<Pop::NoticePopup::Params>();
    p->foremost = p->blind = true;
    p->title = std::move(notice.title);
    p->message = std::move(notice.message);
    p->messageList = std::move(notice.lines);
    p->btnOkText = std::move(notice.ok);
    p->btnCancelText = std::move(notice.cancel);
    return Popup::Open(name, p, std::move(callback));
}

// What the network notices share: the title and two lines, message first and reason second. An
// empty reason still takes up its entry. Leaving out `cancel` passes an empty text, which goes
// with the one-button popup.
Notice NetworkError(std::string message, std::string reason, std::string ok, std::string cancel = {}) {
    return {.title = Say(ViewHelper::VStrNetErrorTitle, "NETWORK ERROR"),
            .lines = {std::move(message), std::move(reason)},
            .ok = std::move(ok),
            .cancel = std::move(cancel)};
}

std::string Retry() {
    return Say(ViewHelper::VStrNetErrorButtonOk, "RETRY");
}

// The key is named for the Cancel button, but OpenNetworkErrorPopupWithCritical puts the same text
// on OK, so changing it alters both popups.
std::string Restart() {
    return Say(ViewHelper::VStrNetErrorButtonCancel, "RESTART");
}

}  // namespace

// The three lines are handed over as they are, in this order; only title and button are looked up.
Ref<Popup> ViewHelper::OpenDebugPopup(std::string first, std::string second, std::string third, Callback callback) {
    const Notice notice{.title = Say(VStrLogicErrorTitle, "FATAL"),
                        .lines = {std::move(first), std::move(second), std::move(third)},
                        .ok = Say(VStrLogicErrorButton, "EXIT")};
    return OpenNotice("DebugPopup1Btn", notice, std::move(callback));
}

Ref<Popup> ViewHelper::OpenErrorPopup(std::string message, Callback callback) {
    const Notice notice{.title = Say(VStrSystemErrorTitle, "SYSTEM ERROR"),
                        .message = std::move(message),
                        .ok = Say(VStrSystemErrorButton, "RESTART")};
    return OpenNotice("SystemPopup1Btn", notice, std::move(callback));
}

Ref<Popup> ViewHelper::OpenNetworkErrorPopup(std::string message, std::string reason, Callback callback) {
    const Notice notice = NetworkError(std::move(message), std::move(reason), Retry(), Restart());
    return OpenNotice("NetworkPopup2Btn", notice, std::move(callback));
}

// No retry is offered, so "RESTART" moves to the OK button. A callback shared with
// OpenNetworkErrorPopup must not take OK for "retry" here.
Ref<Popup> ViewHelper::OpenNetworkErrorPopupWithCritical(std::string message, std::string reason, Callback callback) {
    const Notice notice = NetworkError(std::move(message), std::move(reason), Restart());
    return OpenNotice("NetworkPopup1Btn", notice, std::move(callback));
}

// Opens the same popup as OpenNetworkErrorPopup with another Cancel text. The callback therefore
// has to know which opener was used to tell "back" from "restart".
Ref<Popup> ViewHelper::OpenNetworkErrorPopupWithBack(std::string message, std::string reason, Callback callback) {
    const Notice notice =
        NetworkError(std::move(message), std::move(reason), Retry(), Say(VStrNetErrorButtonBack, "BACK"));
    return OpenNotice("NetworkPopup2Btn", notice, std::move(callback));
}

Ref<Popup> ViewHelper::OpenPatchUpdatedPopup(Callback callback) {
    const Notice notice{.title = Say(VStrPatchUpdatedTitle, "UPDATED"),
                        .message = Say(VStrPatchUpdatedMessage, "UPDATED"),
                        .ok = Say(VStrPatchUpdatedButton, "RESTART")};
    return OpenNotice("SystemPopup1Btn", notice, std::move(callback));
}

Ref<Popup> ViewHelper::OpenApplicationUpdatePopup(Callback callback) {
    const Notice notice{.title = Say(VStrApplicationUpdatedTitle, "APP UPDATED"),
                        .message = Say(VStrApplicationUpdatedMessage, "APP UPDATED"),
                        .ok = Say(VStrApplicationUpdatedButton, "EXIT")};
    return OpenNotice("SystemPopup1Btn", notice, std::move(callback));
}

// All texts come from the caller and none is looked up, so they must arrive already translated. It
// shares its popup with the critical network notice.
Ref<Popup> ViewHelper::OpenReasonPopup(std::string title, std::string message, std::string okText, std::string reason,
                                       Callback callback) {
    const Notice notice{
        .title = std::move(title), .lines = {std::move(message), std::move(reason)}, .ok = std::move(okText)};
    return OpenNotice("NetworkPopup1Btn", notice, std::move(callback));
}

// Its three keys are negative, unlike the other keys of ViewHelper, so a lookup must not treat a
// negative key as "none".
Ref<Popup> ViewHelper::OpenBlockedAccountPopup(Callback callback) {
    const Notice notice{
        .title = Say(VStrBlockedAccountTitle, "NOTICE"),
        .message =
            Say(VStrBlockedAccountMessage,
                "Your account is blocked, If you wanna get more informataion, please use Velmarto Support Mail."),
        .ok = Say(VStrBlockedAccountBtnOk, "LEAVE")};
    return OpenNotice("SystemPopup1Btn", notice, std::move(callback));
}

Ref<Popup> ViewHelper::OpenPageNotOpenedPopup(std::string address, Callback callback) {
    const Notice notice{
        .title = Say(VStrPageNotOpenedTitle, "PAGE NOT OPENED"),
        .lines = {Say(VStrPageNotOpenedMessage, "The page could not be opened. Its address:"), std::move(address)},
        .ok = Say(VStrPageNotOpenedButton, "OK")};
    return OpenNotice("SystemPopup1Btn", notice, std::move(callback));
}

}  // namespace Program::View::Common
