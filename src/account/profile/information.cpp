#include "account/profile/information.h"

#include <algorithm>

#include "account/economy/ticket_charger.h"
#include "content/composers/composer_status.h"
#include "content/music/music_status.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "core/observer/observer.h"
#include "foundation/models/model.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_time.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

using Core::Observer;
using Domain::Asset::ItemData;
using Engine::Shared;

namespace {

namespace Key {
constexpr const char* AUTH_PROVIDER = "account.authprovider";
constexpr const char* USER_ID = "account.userid";
constexpr const char* PASSWORD = "account.password";
constexpr const char* OBJECT_ID = "account.objectid";
constexpr const char* TUTORIAL = "account.tutorial";
constexpr const char* PLAY_COUNT = "account.playcount";
constexpr const char* CLEAR_COUNT = "account.clearcount";
constexpr const char* WELCOME_GIFT = "account.welcomegift";
constexpr const char* TERMS = "account.termsagree";
constexpr const char* NICKNAME = "account.nickname";
constexpr const char* GAME_MONEY = "account.gamemoney";
constexpr const char* IN_APP_CASH = "account.inappcash";
constexpr const char* NICKNAME_RESET = "account.nickname.reset";
constexpr const char* TICKET = "account.ticket";
constexpr const char* TICKET_CHARGE = "account.ticket.charge";
constexpr const char* AD_COUNT = "account.adcount";
constexpr const char* AD_RESET = "account.adreset";
constexpr const char* POPUP_NEWS = "account.lastshownpopupnewscode";
constexpr const char* PLAYED_PACKAGE = "account.lastplayedpackagecode";
constexpr const char* UPDATED_PACKAGE = "account.lastupdatedpackagecode";
constexpr const char* TOTAL_STAT = "account.totalstat";
}  // namespace Key

constexpr std::array COMPOSER_STATUS_KEYS{"cstatus.all", "cstatus.stat.total"};
constexpr int NO_PACKAGE = -1;

template <class T>
void Publish(const char* key, T& place, T value) {
    place = value;
    Observer::Notify(key, std::move(value));
}

/// The built-in pack's when there is no other.
int NewestPackageCode() {
    const auto newest = Tour::GetPackageAtIndex(Tour::PackageCount() - 1);
    return newest ? static_cast<int>(newest->Code()) : 0;
}

}  // namespace

Account::GameItem::GameItem(Shared<ItemData> row, bool owned)
    : isAccountItem(owned),
      category(static_cast<ItemCategoryType>(row->category)),
      itemId(row->code),
      item(std::move(row)) {}

Account::Information::Information(AuthProviderType authProvider, std::string userId, std::string password,
                                  Shared<ShardedUser> suser, Shared<User> user, Shared<MusicStatus> mstatus,
                                  Shared<ComposerStatus> cstatus, int adCount, int64_t adReset,
                                  const std::vector<Shared<Domain::Entity::GameItemEntity>>& gameItems)
    : authProvider_(authProvider),
      userId_(std::move(userId)),
      password_(std::move(password)),
      suserEntity_(std::move(suser)),
      userEntity_(std::move(user)),
      mstatus_(std::move(mstatus)),
      cstatus_(std::move(cstatus)),
      adCount_(adCount),
      adReset_(adReset),
      tutorialCompleted_(PreferenceKey("dzfjkgrdsfi.")),
      playCount_(PreferenceKey("dfkmjndfg.")),
      lastShownPopupNewsCode_(PreferenceKey("ttwqfdsv.")),
      lastUpdatedPackageCode_(PreferenceKey("fhjsoaj."), NewestPackageCode()),
      lastPlayedPackageCode_(PreferenceKey("tawojwnf."), NO_PACKAGE) {
    for (const auto& held : gameItems) {
        if (!held || held->quantity <= 0) continue;
        if (const auto row = MVC::Model<int64_t, ItemData>::Get(held->itemId)) AppendGameItem(row, held->quantity);
    }

    for (const char* key : COMPOSER_STATUS_KEYS) {
        Observer::Add<const Engine::Value&>(key, {this, &Information::OnComposerStatus});
    }
    try {
        Refresh();
    } catch (...) {
        // No destructor will run to take the receivers off the bus.
        Dispose();
        throw;
    }
}

void Account::Information::Dispose() {
    for (const char* key : COMPOSER_STATUS_KEYS) {
        Observer::Remove<const Engine::Value&>(key, {this, &Information::OnComposerStatus});
    }
}

void Account::Information::SetAuthProvider(AuthProviderType provider) {
    Publish(Key::AUTH_PROVIDER, authProvider_, provider);
}

void Account::Information::SetUserId(std::string userId) {
    Publish(Key::USER_ID, userId_, std::move(userId));
}

void Account::Information::SetPassword(std::string password) {
    Publish(Key::PASSWORD, password_, std::move(password));
}

void Account::Information::SetNickname(std::string nickname) {
    Publish(Key::NICKNAME, suserEntity_->nickname, std::move(nickname));
}

void Account::Information::SetNicknameReset(int count) {
    Publish(Key::NICKNAME_RESET, userEntity_->nicknameReset, count);
}

void Account::Information::SetIsAcceptedTerms(bool accepted) {
    Publish(Key::TERMS, userEntity_->termsAgree, accepted);
}

void Account::Information::SetGotWelcomeGiftBefore(bool got) {
    Publish(Key::WELCOME_GIFT, userEntity_->welcomeGift, got);
}

void Account::Information::SetClearCount(int count) {
    Publish(Key::CLEAR_COUNT, userEntity_->clearCount, count);
}

void Account::Information::SetGameMoney(int gold) {
    Publish(Key::GAME_MONEY, userEntity_->gold, gold);
}

void Account::Information::SetInAppCash(int diamonds) {
    Publish(Key::IN_APP_CASH, userEntity_->diamond, diamonds);
}

void Account::Information::SetTicket(int tickets) {
    Publish(Key::TICKET, userEntity_->ticket, tickets);
}

void Account::Information::SetTicketLastCharge(int64_t time) {
    Publish(Key::TICKET_CHARGE, userEntity_->lastTicketCharge, time);
}

void Account::Information::DecreaseTicket(int64_t startAt, int amount) {
    const int before = Ticket();
    if (before <= 0) return;

    const int after = std::max(before - amount, 0);
    SetTicket(after);

    const int maximum = TicketCharger::CurrentMaxTicket();
    if (before >= maximum && after < maximum) SetTicketLastCharge(startAt);
}

Shared<Account::GameItem> Account::Information::GetGameItemByType(ItemCategoryType category) const {
    const auto held = FindGameItem(category);
    return held && held->quantity > 0 ? held : nullptr;
}

void Account::Information::AddGameItemQuantity(const Shared<ItemData>& item, int amount) {
    if (const auto held = FindGameItem(static_cast<ItemCategoryType>(item->category))) {
        held->quantity += amount;
    } else if (amount > 0) {
        AppendGameItem(item, amount);
    }
}

void Account::Information::SetAdCount(int count) {
    Publish(Key::AD_COUNT, adCount_, count);
}

void Account::Information::SetAdReset(int64_t time) {
    Publish(Key::AD_RESET, adReset_, time);
}

void Account::Information::SetSubscription(Shared<SubscriptionEntity> subscription) {
    subscriptionEntity_ = std::move(subscription);
    if (!subscriptionEntity_) return;

    const Engine::DateTime reference = Ext::TimeExtension::MsToDateTime(subscriptionEntity_->referenceDate);
    subscriptionExpiredDate_ = reference.AddDays(subscriptionEntity_->remainDays);
}

bool Account::Information::IsSubscribing() const {
    return subscriptionEntity_ && NetTime::IsSynced() && NetTime::Time() <= subscriptionExpiredDate_;
}

void Account::Information::SetTutorialCompleted(bool completed) {
    tutorialCompleted_.SetValue(completed);
    Observer::Notify(Key::TUTORIAL, completed);
}

void Account::Information::SetPlayCount(int count) {
    playCount_.SetValue(count);
    Observer::Notify(Key::PLAY_COUNT, count);
}

void Account::Information::SetLastShownPopupNewsCode(int64_t code) {
    lastShownPopupNewsCode_.SetValue(static_cast<int>(code));
    Observer::Notify(Key::POPUP_NEWS, code);
}

void Account::Information::SetLastUpdatedPackageCode(int64_t code) {
    if (code > LastUpdatedPackageCode()) {
        lastUpdatedPackageCode_.SetValue(static_cast<int>(code));
        SetLastPlayedPackageCode(NO_PACKAGE);
    }
    Observer::Notify(Key::UPDATED_PACKAGE, code);
}

int64_t Account::Information::LastPlayedPackageCode() const {
    const int stored = lastPlayedPackageCode_.Value();
    return stored < 0 ? LastUpdatedPackageCode() : stored;
}

void Account::Information::SetLastPlayedPackageCode(int64_t code) {
    lastPlayedPackageCode_.SetValue(static_cast<int>(code));
    Observer::Notify(Key::PLAYED_PACKAGE, code);
}

std::string Account::Information::ToString() const {
    Engine::Json fields;
    fields.Set("AuthProvider", authProvider_);
    fields.Set("UserId", userId_);
    fields.Set("Password", "***");
    fields.Set("TutorialCompleted", TutorialCompleted());
    fields.Set("PlayCount", PlayCount());
    fields.Set("AdCount", adCount_);
    fields.Set("AdReset", adReset_);
    fields.Set("Subscription", Engine::ToJson(subscriptionEntity_));
    return Engine::Format("{{Fields:{0}, SUser:{1}, User:{2}}}", fields, suserEntity_, userEntity_);
}

std::string Account::Information::PreferenceKey(const char* prefix) const {
    return prefix + std::to_string(GetUserObjectId());
}

void Account::Information::Refresh() {
    Observer::Notify(Key::AUTH_PROVIDER, authProvider_);
    Observer::Notify(Key::USER_ID, userId_);
    Observer::Notify(Key::PASSWORD, password_);
    Observer::Notify(Key::OBJECT_ID, std::to_string(GetUserObjectId()));
    Observer::Notify(Key::TUTORIAL, TutorialCompleted());
    Observer::Notify(Key::PLAY_COUNT, PlayCount());
    Observer::Notify(Key::CLEAR_COUNT, ClearCount());
    Observer::Notify(Key::WELCOME_GIFT, GotWelcomeGiftBefore());
    Observer::Notify(Key::TERMS, IsAcceptedTerms());
    Observer::Notify(Key::NICKNAME, Nickname());
    Observer::Notify(Key::GAME_MONEY, GameMoney());
    Observer::Notify(Key::IN_APP_CASH, InAppCash());
    Observer::Notify(Key::NICKNAME_RESET, NicknameReset());
    Observer::Notify(Key::TICKET, Ticket());
    Observer::Notify(Key::TICKET_CHARGE, TicketLastCharge());

    mstatus_->NotifyAll();
    cstatus_->NotifyAll();

    Observer::Notify(Key::AD_COUNT, adCount_);
    Observer::Notify(Key::AD_RESET, adReset_);
    Observer::Notify(Key::POPUP_NEWS, LastShownPopupNewsCode());
    Observer::Notify(Key::PLAYED_PACKAGE, LastPlayedPackageCode());
    Observer::Notify(Key::UPDATED_PACKAGE, LastUpdatedPackageCode());
}

void Account::Information::OnComposerStatus(const Engine::Value& payload) {
    const auto values = payload.TryAs<std::vector<Engine::Value>>();
    const auto owner = (values && !values->empty() ? values->front() : payload).TryAs<int64_t>();
    if (owner != GetUserObjectId()) return;

    const int totalStat = cstatus_->TotalStat();
    TicketCharger::UpdateMaxTicket(totalStat);
    Observer::Notify(Key::TOTAL_STAT, totalStat);
}

Shared<Account::GameItem> Account::Information::FindGameItem(ItemCategoryType category) const {
    const auto found = std::ranges::find(gameItems_, category, [](const auto& held) { return held->category; });
    return found == gameItems_.end() ? nullptr : *found;
}

void Account::Information::AppendGameItem(const Shared<ItemData>& item, int quantity) {
    gameItems_.push_back(Engine::MakeShared<GameItem>(item, /*isAccountItem=*/true));
    gameItems_.back()->quantity = quantity;
}

}  // namespace Program::Model::Service::Content
