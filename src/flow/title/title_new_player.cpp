/*
 * Takes a sign-in that has no user yet to a named account, and a signed-in player past the terms.
 * The name is typed, sent with CreateUserBegin, confirmed by the player and sent again with
 * CreateUserCommit; then GameServerLogin runs once more to sign in as the new user. The social
 * result and the name travel from state to state as arguments, not in members, so a retry repeats
 * the same request. The terms follow a successful login and end at LoadSubscription.
 */
#include "content/settings/locale.h"
#include "controllers/my_info/nickname_popups.h"
#include "controllers/my_info/terms_pages.h"
#include "core/errors/except_handler.h"
#include "flow/title/title.h"
#include "platform/runtime/format.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents {

using Engine::Shared;
using Helper::NicknamePopups;
using Model::Service::Content::Locale;
using Model::Service::Content::LocaleCode;
using Model::Service::Implement::ExceptHandler;
using View::Pop::NoticePopup;
using View::Pop::Popup;

namespace {

Shared<NoticePopup::Params> TermsQuestion() {
    auto params = Engine::MakeShared<NoticePopup::Params>();
    params->title = Locale::Get(LocaleCode::LOGIN_TERMS_TITLE, "Important - Please read!");
    params->message = Locale::Get(LocaleCode::LOGIN_TERMS_MSG,
                                  "Velmarto is free to play, but you can speed up progress with in-app purchases (you "
                                  "can disable this in your device settings). Tap OK to accept our Terms And Privacy "
                                  "Policy.");
    // The cancel button serves as the link to the terms: SetStateCheckTermsAgree answers it by
    // showing them and asking again.
    params->btnCancelText = Locale::Get(LocaleCode::LOGIN_TERMS_LINKBTN, "Terms of Service");
    params->btnOkText = Locale::Get(LocaleCode::LOGIN_TERMS_OK, "OK");
    params->backBtnLock = true;
    params->hideScene = true;
    params->solo = true;
    return params;
}

}  // namespace

// Opened with both strings empty for a first name, with the name alone when the player said no to
// it, and with the name and a problem's text after a refusal.
void Title::SetStateNickname(SocialResult socialResult, std::string nickname, std::string invalid) {
    SetState(State::Nickname);
    View()->SetMainViewVisible(false);

    const auto onAnswer = [=, this](bool isOk, const std::string& name) {
        if (isOk) SetStateNicknameBegin(socialResult, name);
    };
    NicknamePopups::OpenNicknamePopup(nickname, invalid, /*isChange=*/false, {this, onAnswer});
}

void Title::SetStateNicknameBegin(SocialResult socialResult, std::string nickname) {
    SetState(State::NicknameBegin);

    const auto onResult = [=, this](Account::CreateUserResult result) {
        if (result == Account::CreateUserResult::Ok) return SetStateNicknameSure(socialResult, nickname);
        // The retry sends the same name again; it is meant for failures that have nothing to do
        // with the name.
        OnNicknameRefused(result, socialResult, nickname, Again(&Title::SetStateNicknameBegin, socialResult, nickname));
    };
    Account::CreateUserBegin(socialResult.authProvider, socialResult.userId, socialResult.password, nickname,
                             WithIndicator(this, onResult));
}

void Title::SetStateNicknameSure(SocialResult socialResult, std::string nickname) {
    SetState(State::NicknameSure);
    View()->SetMainViewVisible(false);

    const auto onAnswer = [=, this](bool isOk) {
        isOk ? SetStateCreateUser(socialResult, nickname) : SetStateNickname(socialResult, nickname, {});
    };
    NicknamePopups::OpenNicknameSurePopup(nickname, /*isChange=*/false, {this, onAnswer});
}

void Title::SetStateCreateUser(SocialResult socialResult, std::string nickname) {
    SetState(State::CreateUser);

    const auto onResult = [=, this](Account::CreateUserResult result) {
        // After a commit whose answer was lost, every retry finds the user there.
        if (result == Account::CreateUserResult::Ok || result == Account::CreateUserResult::AlreadyCreated) {
            // The handler in SetStateNicknameSure does not close its question, so it is closed
            // here, once the user exists.
            NicknamePopups::CloseNicknameSurePopup();
            return SetStateGameServerLogin(socialResult);
        }
        OnNicknameRefused(result, socialResult, nickname, Again(&Title::SetStateCreateUser, socialResult, nickname));
    };
    Account::CreateUserCommit(socialResult.authProvider, socialResult.userId, socialResult.password, nickname,
                              WithIndicator(this, onResult));
}

void Title::OnNicknameRefused(Account::CreateUserResult result, const SocialResult& socialResult,
                              const std::string& nickname, Engine::Action retry) {
    // Capturing by reference works because this runs before the call returns, and SetStateNickname
    // takes its arguments by value.
    const auto askAgain = [&](int64_t problem) { SetStateNickname(socialResult, nickname, Locale::Get(problem)); };
    switch (result) {
        using enum Account::CreateUserResult;
        // A problem with the name needs another name, so these three go back to the popup with the
        // reason. For the rest a new name would not help, and the same request is offered again.
        case ShortNickname: return askAgain(LocaleCode::LOGIN_NAME_INVALID_LENGTH);
        case BadNickname: return askAgain(LocaleCode::LOGIN_NAME_VIOLATION);
        case Duplicated: return askAgain(LocaleCode::LOGIN_NAME_DUPLICATED);
        default: ExceptHandler::NetworkExcept(Engine::ToText(result), std::move(retry));
    }
}

void Title::SetStateCheckTermsAgree() {
    SetState(State::CheckTermsAgree);
    // Looked at anew on each entry, also after the terms were shown: without a login there is
    // nobody to agree, and a player who has agreed before is not asked.
    if (!Account::IsLoggedIn()) return SetStateAutoLogin();
    if (Account::IsAgreeTerms()) return SetStateLoadSubscription();

    const auto onAnswer = [this](const Shared<Popup::Result>& answer) {
        if (answer->isOk) return SetStateDoTermsAgree();
        Helper::TermsPages::ShowTermsAndPolicy();
        SetStateCheckTermsAgree();
    };
    View()->SetMainViewVisible(false);
    Popup::Open("TermsPopup2Btn", TermsQuestion(), {this, onAnswer});
}

void Title::SetStateDoTermsAgree() {
    SetState(State::DoTermsAgree);
    View()->SetMainViewVisible(true);

    Account::AgreeTerms(WithIndicator(this, [this](Account::AgreeTermsResult result) {
        // Goes straight on, without another look at IsAgreeTerms.
        if (result == Account::AgreeTermsResult::Ok) return SetStateLoadSubscription();
        ExceptHandler::NetworkExcept(Engine::ToText(result), Again(&Title::SetStateDoTermsAgree));
    }));
}

}  // namespace Program::Presents
