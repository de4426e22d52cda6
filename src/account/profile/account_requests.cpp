/*
 * Sends the requests of a signed-in player for a nickname change, the welcome gift, an ad reward
 * and the subscription. Each checks for a profile first and answers at once without one. After a
 * successful reply the local profile is brought up to date before the callback runs, so the caller
 * reads the new values. The profile is fetched again at that point, since the player may have
 * signed out during the wait.
 */
#include "account/profile/account.h"
#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "account/store/store.h"
#include "content/settings/locale.h"
#include "content/while_open.h"
#include "core/analytics/analyst.h"
#include "core/observer/observer.h"
#include "net/api/account.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Domain::Code::ApiCode;
using Domain::Type::PaymentType;
using Implement::Analyst;

namespace {

using ChangeNicknameResult = Account::ChangeNicknameResult;

// Serves both as the item type in the analytics calls and as the base of the content id, so the
// two stay matched.
constexpr const char* NICKNAME_ITEM_TYPE = "Nickname.Reset";

/// The player's next change of nickname, as something on sale.
struct NicknameOffer {
    std::string contentId;
    int price = 0;  ///< Diamonds.

    static NicknameOffer Next() {
        // The offer depends on how often the nickname was changed before. Without a row for that
        // count, both the code and the price are 0.
        const auto row = Store::GetResetData(Account::NicknameReset());
        return {Analyst::BindContentIdString(NICKNAME_ITEM_TYPE, row ? row->code : 0), row ? row->nickname : 0};
    }

    ChangeNicknameResult Checkout() const {
        ChangeNicknameResult result = ChangeNicknameResult::Ok;
        // Tested before the balance, because InAppCash gives 0 without a profile and would make a
        // signed-out player look merely short of money.
        if (!Account::IsLoggedIn()) {
            result = ChangeNicknameResult::NotLoggedInExcept;
        } else if (Account::InAppCash() < price) {
            result = ChangeNicknameResult::NotEnoughMoney;
        }
        // Reported for refused checkouts too, with the last argument telling them apart.
        Analyst::ItemCheckout(NICKNAME_ITEM_TYPE, contentId, 1, PaymentType::InAppCash, price,
                              result == ChangeNicknameResult::Ok);
        return result;
    }

    void Apply(const std::string& nickname) const {
        if (const auto info = Account::GetInfo()) {
            // Moves the count on, so the next call to Next looks up the following row. This offer
            // keeps the price and content id it was made with, and the lines below still report
            // those.
            info->SetNicknameReset(info->NicknameReset() + 1);
            info->SetNickname(nickname);
        }
        Analyst::ItemPurchased(NICKNAME_ITEM_TYPE, contentId, 1, PaymentType::InAppCash, price);
        // Runs even if the profile has gone meanwhile, since the server has already accepted the
        // change.
        Store::ApplyPayment(PaymentType::InAppCash, price, Store::SpentSourceType::Purchase, contentId);
    }
};

ChangeNicknameResult ToChangeNicknameResult(const Handle& handle) {
    switch (CodeOf(handle)) {
        case ApiCode::SUCCESS: return ChangeNicknameResult::Ok;
        case ApiCode::ALREADY_EXISTS_NICKNAME: return ChangeNicknameResult::Duplicated;
        case ApiCode::VIOLATE_NICKNAME_BAD_WORD_POLICY: return ChangeNicknameResult::BadNickname;
        case ApiCode::VIOLATE_NICKNAME_LENGTH_POLICY: return ChangeNicknameResult::ShortNickname;
        default: return ChangeNicknameResult::Except;
    }
}

Account::GetAdRewardResult ToAdRewardResult(const Handle& handle) {
    switch (CodeOf(handle)) {
        case ApiCode::SUCCESS: return Account::GetAdRewardResult::Ok;
        case ApiCode::ADS_REWARD_LIMITED: return Account::GetAdRewardResult::AdsRewardLimited;
        case ApiCode::CAN_NOT_GET_AD_REWARD: return Account::GetAdRewardResult::NotGetReward;
        default: return Account::GetAdRewardResult::Except;
    }
}

}  // namespace

void Account::ChangeNickname(Text newNickname, Callback<ChangeNicknameResult> callback, bool checkOnly) {
    // Made before the request and copied into the reply handler, so the amount that was checked is
    // the amount applied later.
    const NicknameOffer offer = NicknameOffer::Next();
    // Applies to a mere check as well, so checkOnly can also end in NotEnoughMoney.
    if (const auto result = offer.Checkout(); result != ChangeNicknameResult::Ok) return callback(result);

    using enum ApiCode;
    HandleOnlyCodes({VIOLATE_NICKNAME_LENGTH_POLICY, VIOLATE_NICKNAME_BAD_WORD_POLICY, ALREADY_EXISTS_NICKNAME});

    // Both calls take the same arguments. Begin only checks the name, while Commit carries out the
    // change.
    const auto send = checkOnly ? &Api::Http::Account::changeNicknameBegin : &Api::Http::Account::changeNicknameCommit;
    // Capturing by value matters: newNickname is a reference, and the capture copies the string
    // itself, which may be gone from the caller by the time the reply comes.
    send(newNickname, WhileOpen<Account>([=](const Handle& handle) {
             // Nothing is applied after a check, however well it went.
             if (IsSuccess(handle) && !checkOnly) offer.Apply(newNickname);
             callback(ToChangeNicknameResult(handle));
         }));
}

void Account::GetWelcomeGift(Callback<WelcomeGiftResult> callback) {
    if (!IsLoggedIn()) return callback(WelcomeGiftResult::NotLoggedInExcept);

    HandleOnlyCodes({});
    Api::Http::Account::getWelcomeGift(WhileOpen<Account>([callback](const Handle& handle) {
        if (!IsSuccess(handle)) return callback(WelcomeGiftResult::Except);

        if (const auto info = GetInfo()) info->SetGotWelcomeGiftBefore(true);
        callback(WelcomeGiftResult::Ok);
    }));
}

void Account::GetAdReward(Domain::Type::AdPlatformType platformType, Callback<GetAdRewardResult, int> callback) {
    if (!IsLoggedIn()) return callback(GetAdRewardResult::NotLoggedInExcept, 0);

    const auto onReply = [callback](const Handle& handle, int value) {
        // Only a granted reward raises the count, from 2 to 3 for instance; a refusal leaves it
        // alone.
        if (const auto info = GetInfo(); info && IsSuccess(handle)) info->SetAdCount(info->AdCount() + 1);
        // The value is handed on with every reply, so the caller has to look at the result first.
        callback(ToAdRewardResult(handle), value);
    };
    // These two refusals have results of their own in ToAdRewardResult; other failures become
    // Except.
    HandleOnlyCodes({ApiCode::CAN_NOT_GET_AD_REWARD, ApiCode::ADS_REWARD_LIMITED});
    Api::Http::Account::getAdReward(platformType, WhileOpen<Account>(onReply));
}

void Account::GetSubscription(Callback<GetSubscriptionResult> callback) {
    if (!IsLoggedIn()) return callback(GetSubscriptionResult::NotLoggedInExcept);

    const auto onReply = [callback](const Handle& handle, const auto& subscription) {
        if (!IsSuccess(handle)) return callback(GetSubscriptionResult::Except);

        if (const auto info = GetInfo()) {
            info->SetSubscription(subscription);
            // Sent after the new subscription is set, so observers get the state that follows from
            // it. Without a profile no notice goes out, yet the caller still gets Ok.
            Core::Observer::Notify("account.subscribing", info->IsSubscribing());
        }
        callback(GetSubscriptionResult::Ok);
    };
    HandleOnlyCodes({});
    Api::Http::Account::getSubscription(Locale::LanguageType(), WhileOpen<Account>(onReply));
}

}  // namespace Program::Model::Service::Content
