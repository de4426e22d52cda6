/*
 * Wraps two server requests so that their answers lead either to the next step or to the failure
 * callback, which gets the result's name as text.
 */
#include "controllers/shop/membership_refresh.h"

#include "account/profile/account.h"
#include "content/tour/tour.h"
#include "controllers/busy.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;

namespace {

/// The callback of a request that has one more good answer beside Ok.
template <class Result>
auto Expecting(Result alsoGood, Engine::Action next, OnRefreshFailure onFailure) {
    // The indicator starts when this callback is made, before the request goes out, and ends
    // before either continuation runs, so the next step can show its own.
    return [=, endBusy = BeginBusy()](Result result) {
        endBusy();
        if (result == Result::Ok || result == alsoGood) return next();
        onFailure(Engine::ToText(result));
    };
}

}  // namespace

void RefreshMembership(Engine::Action next, OnRefreshFailure onFailure) {
    Account::GetSubscription(Expecting(Account::GetSubscriptionResult::AlreadyExpired, next, onFailure));
}

void RefreshTours(Engine::Action next, OnRefreshFailure onFailure) {
    Tour::Update(Expecting(Tour::UpdateResult::EmptyStatus, next, onFailure));
}

}  // namespace Program::Presents::Helper
