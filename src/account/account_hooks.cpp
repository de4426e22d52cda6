/*
 * Connects the account services to hook tables owned by lower layers, so that those can call
 * upwards without including the account code. FillAccountHooks stores plain functions and small
 * adapters in the tables; the adapters check that a service is open or convert between the types
 * of the two sides. Nothing else runs when the hooks are filled: the work happens when a hook is
 * called.
 */
#include "account/account_hooks.h"

#include "account/economy/reward.h"
#include "account/economy/subscription_updater.h"
#include "account/economy/ticket_charger.h"
#include "account/profile/account.h"
#include "account/sign_in/social_network.h"
#include "account/store/product_lists.h"
#include "core/analytics/analyst.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/errors/except_handler.h"
#include "net/api/api_invoke.h"

namespace Program::Model::Service::Content {

using namespace Implement;

namespace {

template <class Service>
void UpdateIfOpen() {
    // A hook can be called while its service is closed; the call then does nothing.
    if (Service::IsOpened()) Service::Update();
}

ExceptHandler::RenewalResult ToRenewalResult(Account::UpdateAccessTokenResult result) {
    switch (result) {
        case Account::UpdateAccessTokenResult::Ok: return ExceptHandler::RenewalResult::Ok;
        case Account::UpdateAccessTokenResult::Failed: return ExceptHandler::RenewalResult::Failed;
        // Results other than Ok and Failed all count as Except.
        default: return ExceptHandler::RenewalResult::Except;
    }
}

void RenewAccessToken(const Engine::Delegate<void(ExceptHandler::RenewalResult)>& callback) {
    // The callback is captured by copy, so a result that arrives after this function has returned
    // does not depend on the caller's reference.
    Account::UpdateAccessToken([callback](auto result) { callback(ToRenewalResult(result)); });
}

void RecordChargedTickets(int64_t amount) {
    Analyst::GainCredits(Analyst::GetItemCategoryString(Analyst::ItemCategoryType::Ticket), static_cast<int>(amount),
                         Analyst::GainSourceType::FreeCharged, "");
}

std::optional<Analyst::Product> FindGameItemProduct(int64_t rawItemId) {
    const auto product = Store::GameItemProducts().FindByRawItemId(rawItemId);
    if (!product) return std::nullopt;
    return Analyst::Product{product->TypeName(), product->Code()};
}

}  // namespace

void FillAccountHooks() {
    AppHooks::Get().updateSocialNetwork = &UpdateIfOpen<SocialNetwork>;
    AppImpl::GetHooks().updateTicketCharger = &UpdateIfOpen<TicketCharger>;
    AppImpl::GetHooks().updateSubscription = &UpdateIfOpen<SubscriptionUpdater>;

    ExceptHandler::Hooks& errors = ExceptHandler::GetHooks();
    errors.isLoggedIn = &Account::IsLoggedIn;
    errors.logout = [] {
        // With the account closed there is no session to end, so the call is dropped.
        if (Account::IsOpened()) Account::Logout();
    };
    errors.updateAccessToken = &RenewAccessToken;

    ApiInvoke::GetHooks().recordChargedTickets = &RecordChargedTickets;
    ApiInvoke::GetHooks().addReward = &Reward::AddReceipt;
    Analyst::GetHooks().findByRawItemId = &FindGameItemProduct;
}

}  // namespace Program::Model::Service::Content
