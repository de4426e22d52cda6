/*
 * Opens the popup for typing a nickname and the one for confirming it, both for a first name and
 * for a paid change. Each Open call closes both popups first, so the two are never kept side by
 * side. The click handler writes the answer into a shared Session and cancels its signal; a
 * coroutine that checks the signal every frame then passes the answer to the caller's callback. OK
 * leaves the popup standing, for example while the server checks the name, until a later step
 * closes it.
 */
#include "controllers/my_info/nickname_popups.h"

#include <utility>

#include "account/nickname/nickname_validator.h"
#include "account/profile/account.h"
#include "account/store/store.h"
#include "content/settings/locale.h"
#include "core/app/app.h"
#include "platform/engine/controls/input_field.h"
#include "platform/engine/input/screen_keyboard.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"
#include "screens/labels/purchase_label.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/popups/input_popup.h"
#include "views/popups/priced_popup.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Ext::Quelt3D::CoroutineTaskManager;
using View::Pop::InputPopup;
using View::Pop::Popup;
using View::Pop::PricedPopup;

namespace {

constexpr int DIAMOND_ICON = static_cast<int>(View::Common::PurchaseLabel::PriceType::Jewel);
/// Leaves room for a keyboard drawn on the screen.
constexpr float RAISED_FOR_TYPING = 162;

// Null while the popup is not open. The closing callbacks write to these through a pointer.
Ref<Popup> nicknamePop, nicknameSurePop;

/// One opening of a popup. Its signal is cancelled by the answer, or by the application's close.
struct Session {
    Shared<CancellableSignal> signal = Model::Service::App::CreateGenerationSignal();
    // Stays false unless OK was pressed, so a popup that goes in any other way counts as declined.
    bool isOk = false;
};

int PriceOfChange() {
    return Store::GetPriceOfChangeNickname(Account::NicknameReset());
}

/// Opens a popup that OK does not close, and keeps it in `slot` while it is open.
void OpenSession(const std::string& name, const Shared<Popup::Params>& params, const Shared<Session>& session,
                 Ref<Popup>& slot, Popup::OnLoadedCallback onBuilt = {}) {
    params->blind = true;
    // The return value tells the popup whether to close: false for OK, true for the other buttons.
    // The signal is cancelled in both cases, which ends the coroutine's wait.
    params->onClickOverrideExternal = [session](Popup& popup, const Ref<Engine::Node>& clicked) {
        CancellableSignal::Cancel(session->signal);
        session->isOk = popup.IsBtnOk(clicked);
        return !session->isOk;
    };
    // Keeps the address of `slot`, not a copy, so the slot must outlive the popup. Both callers
    // pass a variable of this file.
    const auto onClosed = [session, kept = &slot](const Shared<Popup::Result>&) {
        // Covers a closing without a click, after which the coroutine would otherwise go on
        // waiting for an answer.
        CancellableSignal::Cancel(session->signal);
        *kept = nullptr;
    };
    slot = Popup::Open(name, params, onClosed, std::move(onBuilt));
}

// `failedReason` is a single UTF-16 unit, converted to UTF-8 and put into the text: a '!' in the
// middle of a name ends up where LOGIN_NAME_INVALID_LETTER has its {0}. States without a message
// give an empty string.
std::string ProblemOf(NicknameValidator::Result result) {
    const auto naming = [&](int64_t format) {
        return Engine::Format(Locale::Get(format), Engine::Utf8::FromUtf16({&result.failedReason, 1}));
    };
    switch (result.state) {
        using enum NicknameValidator::ResultState;
        case TooShort:
        case TooLarge: return Locale::Get(LocaleCode::LOGIN_NAME_INVALID_LENGTH);
        case InvalidFirstChar: return naming(LocaleCode::LOGIN_NAME_FIRST_LETTER);
        case InvalidChar: return naming(LocaleCode::LOGIN_NAME_INVALID_LETTER);
        case InvalidConsecutiveChar: return naming(LocaleCode::LOGIN_NAME_DOUBLE_LETTER);
        default: return {};
    }
}

// Passed to the input popup as its update callback. An emptied field turns OK off but leaves the
// label's last text, as there is no message for Empty. A valid name clears the label and hides it.
void Validate(InputPopup& popup, const std::string& nickname) {
    const NicknameValidator::Result result = NicknameValidator::IsValidNickname(nickname);
    const bool isValid = result.state == NicknameValidator::ResultState::Ok;
    popup.SetBtnOkEnable(isValid);
    popup.SetExtraLabelVisibles(!isValid);
    if (result.state != NicknameValidator::ResultState::Empty) popup.SetExtraLabelString(0, ProblemOf(result));
}

// A first name has no text for a cancel button, because only a change offers a way back.
void SetInputTexts(InputPopup::Params& params, bool isChange) {
    if (isChange) {
        params.title = Locale::Get(LocaleCode::MYINFO_CHANGENICK_TITLE, "CHANGE NICKNAME");
        params.message = Locale::Get(LocaleCode::MYINFO_CHANGENICK_MSG, "What is your name");
        params.btnOkText = Locale::Get(LocaleCode::MYINFO_CHANGENICK_OK, "CHANGE");
        params.btnCancelText = Locale::Get(LocaleCode::MYINFO_CHANGENICK_CANCEL, "BACK");
    } else {
        params.title = Locale::Get(LocaleCode::LOGIN_NAME_POP_TITLE, "BECOME A PIANIST");
        params.message = Locale::Get(LocaleCode::LOGIN_NAME_POP_MSG, "What is your name");
        params.btnOkText = Locale::Get(LocaleCode::LOGIN_NAME_POP_OK, "OK");
    }
}

void SetSureTexts(PricedPopup::Params& params, const std::string& nickname, bool isChange) {
    if (isChange) {
        params.title = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SURE_TITLE, "CHANGE NICKNAME");
        params.messageList = {Locale::Get(LocaleCode::MYINFO_CHANGENICK_SURE_MSG1, "What is your name"), nickname,
                              Locale::Get(LocaleCode::MYINFO_CHANGENICK_SURE_MSG2, "are u sure?")};
        params.btnOkText = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SURE_OK, "CHANGE");
        params.btnCancelText = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SURE_CANCEL, "BACK");
    } else {
        params.title = Locale::Get(LocaleCode::LOGIN_NAMESURE_POP_TITLE, "BECOME A PIANIST");
        params.messageList = {Locale::Get(LocaleCode::LOGIN_NAMESURE_POP_MSG1, "What is your name"), nickname,
                              Locale::Get(LocaleCode::LOGIN_NAMESURE_POP_MSG2, "are u sure?")};
        params.btnOkText = Locale::Get(LocaleCode::LOGIN_NAMESURE_POP_OK, "OK");
        params.btnCancelText = Locale::Get(LocaleCode::LOGIN_NAMESURE_POP_CANCEL, "CANCEL");
    }
}

// The path has to match the nodes of both input popups, since the price is looked up before
// `isChange` is tested. A first name costs nothing and hides it.
void ShowPrice(const Popup& popup, bool isChange) {
    const auto price =
        popup.GetNode().Find("ContentsBase/SafeArea/Contents/BtnOk/Price")->Get<View::Common::IconLabel>();
    price->SetVisible(isChange);
    if (!isChange) return;

    price->SetIcon(DIAMOND_ICON);
    price->SetText(std::to_string(PriceOfChange()));
}

// Takes its arguments by value, as the coroutine runs on long after OpenNicknamePopup has
// returned.
Engine::Routine OnUpdateNicknamePop(Ref<InputPopup> popup, Shared<Session> session,
                                    NicknamePopups::NicknameCallback callback) {
    // Once raised it stays up until the popup closes: the editing also ends by Enter or by a press beside the field,
    // and a popup that then dropped would take OK from under the finger that goes for it, and put the field there.
    // Where no keyboard is drawn on the screen there is nothing to make room for, and the popup stays where it is.
    const bool makesRoom = Engine::ScreenKeyboard::IsSupported();
    // Ends on an answer, on the application's close, or when the popup itself is gone.
    while (popup && !CancellableSignal::IsCancelled(session->signal)) {
        if (makesRoom && popup->Input()->IsEditing())
            popup->ContentsBaseTransform()->SetAnchoredPosition({0, RAISED_FOR_TYPING});
        co_yield Engine::NextFrame{};
    }
    // After OK the popup is still open, so the typed text can be read here. If it has gone, the
    // callback gets an empty string.
    callback(session->isOk, popup ? popup->InputValue() : std::string());
}

// Waits in the same way as OnUpdateNicknamePop, but has only the yes or no to pass on.
Engine::Routine OnUpdateNicknameSurePop(Ref<Popup> popup, Shared<Session> session,
                                        NicknamePopups::SureCallback callback) {
    while (popup && !CancellableSignal::IsCancelled(session->signal)) co_yield Engine::NextFrame{};
    callback(session->isOk);
}

// The slot is emptied before the release, so a close called from within it finds nothing left to
// do.
void Release(Ref<Popup>& slot) {
    if (const Ref<Popup> popup = std::exchange(slot, nullptr)) popup->Release();
}

}  // namespace

void NicknamePopups::OpenNicknamePopup(const std::string& nickname, const std::string& invalid, bool isChange,
                                       NicknameCallback callback) {
    CloseNicknamePopups();

    const std::string hint = Locale::Get(LocaleCode::LOGIN_NAME_POP_HINT, "{0}~{1} Characters");
    auto params = MakeShared<InputPopup::Params>();
    SetInputTexts(*params, isChange);
    // One input field, with its starting text and its hint. With limits of 2 and 12, for instance,
    // the hint "{0}~{1} Characters" would read "2~12 Characters".
    params->defaultInputValues = {{nickname, Engine::Format(hint, NicknameValidator::Min(), NicknameValidator::Max())}};
    if (!invalid.empty()) params->extraLabelValues = std::vector{invalid};
    params->updateCallback = {&Validate};
    params->recycle = false;

    // OK starts enabled only for a name that is present and not refused: "Ann" alone may be
    // confirmed at once, "Ann" with a reason in `invalid` may not until Validate accepts a text.
    const auto onBuilt = [invalid, isChange,
                          mayConfirm = !nickname.empty() && invalid.empty()](const Ref<Popup>& popup) {
        popup.As<InputPopup>()->SetExtraLabelVisibles(!invalid.empty());
        popup->SetBtnOkEnable(mayConfirm);
        ShowPrice(*popup, isChange);
    };
    const auto session = MakeShared<Session>();
    OpenSession(isChange ? "Content/NameChangePopup" : "Content/NamePopup", params, session, nicknamePop, onBuilt);
    // Must come after OpenSession, which fills `nicknamePop`: with a null popup the coroutine
    // would end at once and report a refusal.
    CoroutineTaskManager::AddTask(OnUpdateNicknamePop(nicknamePop.As<InputPopup>(), session, std::move(callback)));
}

void NicknamePopups::OpenNicknameSurePopup(const std::string& nickname, bool isChange, SureCallback callback) {
    auto params = MakeShared<PricedPopup::Params>();
    SetSureTexts(*params, nickname, isChange);
    params->iconType = DIAMOND_ICON;
    params->price = PriceOfChange();

    // The input popup has stayed open up to here and now makes way for the confirmation.
    CloseNicknamePopups();
    const auto session = MakeShared<Session>();
    OpenSession("Content/NameSurePopup", params, session, nicknameSurePop);
    // The price is set in the params in either case, but shown only for a change.
    nicknameSurePop.As<PricedPopup>()->PriceLabel()->SetVisible(isChange);
    CoroutineTaskManager::AddTask(OnUpdateNicknameSurePop(nicknameSurePop, session, std::move(callback)));
}

void NicknamePopups::CloseNicknamePopup() {
    Release(nicknamePop);
}

void NicknamePopups::CloseNicknameSurePopup() {
    Release(nicknameSurePop);
}

void NicknamePopups::CloseNicknamePopups() {
    CloseNicknamePopup();
    CloseNicknameSurePopup();
}

}  // namespace Program::Presents::Helper
