/*
 * Leads through a paid change of nickname as a chain of callbacks: input, check by the server,
 * confirmation, commit and a notice. The typed name is not stored in the flow but handed from step
 * to step in the captures. Each step begins with MayGoOn, since the player may have been signed
 * out while the previous one waited. A refusal by the server leads back to the input with a
 * reason, to a retry, or to the shop.
 */
#include "controllers/my_info/nickname_change.h"

#include "account/store/store.h"
#include "content/settings/locale.h"
#include "controllers/my_info/nickname_popups.h"
#include "controllers/notice.h"
#include "controllers/shop/shop_controller.h"
#include "core/analytics/analyst.h"
#include "core/errors/except_handler.h"
#include "flow/with_indicator.h"
#include "net/records/account_data.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Action;
using Model::Service::Implement::Analyst;
using Model::Service::Implement::ExceptHandler;

namespace {

// Looks up the price row for the player's current NicknameReset. Without such a row the report
// still goes out, with 0 for both the code and the price.
void ReportCheckout() {
    const auto row = Store::GetResetData(Account::NicknameReset());
    const std::string item = Analyst::GetItemCategoryString(Analyst::ItemCategoryType::NicknameReset);
    Analyst::ItemInitiatedCheckout(item, Analyst::BindContentIdString(item, row ? row->code : 0), 1,
                                   Analyst::PaymentType::InAppCash, row ? row->nickname : 0);
}

}  // namespace

void NicknameChange::Start() {
    if (!MayGoOn()) return;

    Analyst::ViewedContent(Analyst::ViewedContentType::MyInfoChangeNick);
    InputChangeNickname(Account::Nickname(), {});
}

// `invalid` is the text of the server's refusal, or empty when there is none to show. A cancelled
// input ends the flow by restoring the page.
void NicknameChange::InputChangeNickname(const std::string& nickname, const std::string& invalid) {
    if (!MayGoOn()) return;

    const auto onAnswer = [this](bool isOk, const std::string& typed) {
        isOk ? BeginChangeNickname(typed) : page_.restore();
    };
    NicknamePopups::OpenNicknamePopup(nickname, invalid, /*isChange=*/true, {this, onAnswer});
}

void NicknameChange::BeginChangeNickname(const std::string& nickname) {
    if (!MayGoOn()) return;

    const auto onAnswer = [this, nickname](Result result) {
        if (result == Result::Ok) return SureChangeNickname(nickname);
        OnRefused(result, nickname, {this, [this, nickname] { BeginChangeNickname(nickname); }});
    };
    // With `checkOnly` nothing is changed yet. CommitChangeNickname sends the same name again, and
    // it may still be refused then, for example if somebody has taken it in between, so both
    // answers go through OnRefused.
    Account::ChangeNickname(nickname, WithIndicator(this, onAnswer), /*checkOnly=*/true);
}

void NicknameChange::SureChangeNickname(const std::string& nickname) {
    if (!MayGoOn()) return;

    // Reported whenever the confirmation is about to open, so a player who goes back and checks a
    // name again is reported again.
    ReportCheckout();
    const auto onAnswer = [this, nickname](bool isOk) {
        // Declining returns to the input with the typed name still in it.
        isOk ? CommitChangeNickname(nickname) : InputChangeNickname(nickname, {});
    };
    NicknamePopups::OpenNicknameSurePopup(nickname, /*isChange=*/true, {this, onAnswer});
}

void NicknameChange::CommitChangeNickname(const std::string& nickname) {
    if (!MayGoOn()) return;

    const auto onAnswer = [this, nickname](Result result) {
        if (result == Result::Ok) return SuccessChangeNickname(nickname);
        OnRefused(result, nickname, {this, [this, nickname] { CommitChangeNickname(nickname); }});
    };
    Account::ChangeNickname(nickname, WithIndicator(this, onAnswer), /*checkOnly=*/false);
}

void NicknameChange::SuccessChangeNickname(const std::string& nickname) {
    if (!MayGoOn()) return;

    NicknamePopups::CloseNicknamePopups();
    // The page is still hidden here, so it already carries the new name when the notice closes and
    // restores it. The notice's answer makes no difference.
    page_.showNickname(nickname);
    OpenNotice("NoticePopup1Btn",
               {.title = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SUCCESS_TITLE, "TITLE"),
                .message = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SUCCESS_MSG, "CHANGED"),
                .ok = Locale::Get(LocaleCode::MYINFO_CHANGENICK_SUCCESS_OK, "OK")},
               {this, [this](bool) { page_.restore(); }});
}

// A refusal over the name itself reopens the input with that name and the reason: Duplicated for
// "Ann" shows "Ann" with the text of LOGIN_NAME_DUPLICATED. Other failures go to the network
// handler with `retry`, which repeats the refused step with the same name.
void NicknameChange::OnRefused(Result result, const std::string& nickname, Action retry) {
    const auto askAgain = [&](int64_t reason) { InputChangeNickname(nickname, Locale::Get(reason)); };
    switch (result) {
        case Result::NotEnoughMoney: return OnNotEnoughMoney();
        case Result::ShortNickname: return askAgain(LocaleCode::LOGIN_NAME_INVALID_LENGTH);
        case Result::BadNickname: return askAgain(LocaleCode::LOGIN_NAME_VIOLATION);
        case Result::Duplicated: return askAgain(LocaleCode::LOGIN_NAME_DUPLICATED);
        default: ExceptHandler::NetworkExcept(Engine::EnumName(result), std::move(retry));
    }
}

void NicknameChange::OnNotEnoughMoney() {
    NicknamePopups::CloseNicknamePopups();

    // A shop that is open lies under the page, which has to make way for it.
    const Page page = page_;
    // Closing the page may destroy this flow and `page_` with it, so from here on only locals are
    // used. That is why the page was copied above.
    const bool isShopOpen = ShopController::IsOpened();
    if (isShopOpen) {
        page.restore();
        page.close();
    }
    // With the shop open the page has been closed and there is nothing to restore, hence the empty
    // action. Otherwise the page comes back through the callback.
    ShopController::ShowNotEnoughMoneyPopupGeneric(
        ShopController::GetGenericErrorString(Store::PurchaseResult::NotEnoughMoney), Store::PaymentType::InAppCash,
        isShopOpen ? Action() : page.restore);
}

// Callers must return at once on false, since the page is already back and the flow is over.
bool NicknameChange::MayGoOn() {
    if (Account::IsLoggedIn()) return true;

    NicknamePopups::CloseNicknamePopups();
    page_.restore();
    return false;
}

}  // namespace Program::Presents::Helper
