/*
 * Puts a face on the league update that LeagueHelper runs. Start raises the loading indicator and
 * starts the run, whose events come to OnEvent. There the indicator is lowered, a popup flow is
 * opened for gifts or a season's end, and the run continues once that flow has closed. The outcome
 * reaches the callback in Start, which either calls the caller's endCallback or shows an error.
 * The indicator is steered through processedLeague, which is shared by all runs.
 */
#include "controllers/league/league_flow_controller.h"

#include "account/pictures/common_resources.h"
#include "audio/players/sound_fx.h"
#include "content/settings/locale.h"
#include "controllers/league/season_off_flow.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/without_top_bar.h"
#include "core/analytics/analyst.h"
#include "core/app/app_sound.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "flow/convert_helper.h"
#include "net/cdn/www_path.h"
#include "screens/labels/league_tier_object.h"
#include "screens/reward/reward_popup.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/overlays/loading_indicator.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace Model::Service::Implement;
using Engine::Action;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using View::Pop::Popup;
using View::Pop::Content::RewardPopup;
using Reason = LeagueHelper::ExceptReason;
using Signal = LeagueFlowController::Signal;

namespace {

constexpr int64_t LOCALE_REWARD_TITLE = 6000004;
constexpr int64_t LOCALE_REWARD_OK = 6000006;
constexpr int64_t LOCALE_REWARD_QUANTITY = 6004003;
constexpr int64_t LOCALE_GIFT_FROM = 20005002;

/// False while the pipeline works, which is when the indicator shows.
bool processedLeague = true;

/// A run that is cancelled never reaches its end, so the indicator watches the signal too.
void ShowIndicator(const Signal& signal) {
    // The flag is cleared first because the indicator's condition reads it, and a true left from
    // the step before would satisfy it at once.
    processedLeague = false;
    View::LoadingIndicator::On([signal] { return processedLeague || CancellableSignal::IsCancelled(signal); });
}

void ShowComfortedRewardPopup(const std::string& sender, Action onClosed) {
    const auto p = Engine::MakeShared<RewardPopup::Params>();
    p->title = Locale::Get(LOCALE_REWARD_TITLE, "REWARDS");
    p->titleLocaleType = 1;
    p->message = Engine::Format(Locale::Get(LOCALE_GIFT_FROM, "{0} Send a gift"), sender);
    p->btnOkText = Locale::Get(LOCALE_REWARD_OK, "OK");
    p->iconIndex = ConvertHelper::ToRewardIconIndex(ItemImageType::Ticket);
    p->totalQuantityFormat = Locale::Get(LOCALE_REWARD_QUANTITY, "+{0}_");
    // Both quantities are 1, as each popup stands for one sender's gift.
    p->totalQuantity = 1;
    p->endTotalQuantity = 1;
    p->intervalDuration = 0.66f;

    Vrin::Wrapper::SoundFx::Play(AppSound::BUILT_IN_SOUNDS, "reward.a");
    Popup::Open(
        "Content/RewardPopup", p, [onClosed](const Shared<Popup::Result>&) { onClosed(); }, {},
        CommonResources::GetPreloadedPrefab(CommonResources::PreloadedPrefab_RewardPopup));
}

// Shows one popup after another and calls back once after the last: three senders give three
// popups and one call. The parameters are taken by value because the coroutine outlives the call
// that created it. A cancelled run ends without the callback.
Engine::Routine StartComfortRewardFlow(Signal signal, std::vector<LeagueHelper::ComfortData> senders, Action callback) {
    for (const LeagueHelper::ComfortData& sender : senders) {
        // The flag is shared with the popup, whose callback may still run after a cancelled
        // coroutine has gone.
        const auto closed = Engine::MakeShared<bool>(false);
        ShowComfortedRewardPopup(sender.username, [closed] { *closed = true; });
        while (!*closed) {
            co_yield Engine::NextFrame{};
            if (CancellableSignal::IsCancelled(signal)) co_return;
        }
    }
    callback();
}

void ReportTier(const LeagueHelper::SeasonOffData& season) {
    constexpr auto TYPE = Analyst::LevelType::LeagueTier;

    const int64_t oldTier = season.leagueOld->Tier();
    // Without a next tier the old one is reported as both values: a move from 3 to 4 gives 4 and
    // 3, no move gives 3 and 3.
    Analyst::Level(TYPE, Analyst::GetLevelContentString(TYPE, {}),
                   static_cast<int>(season.myNextTier.value_or(oldTier)), static_cast<int>(oldTier));
}

void OnEvent(const Signal& signal, const LeagueHelper::EventData& event, const LeagueHelper::OnNext& onNext) {
    // The indicator has to go before a popup opens, and comes back through next.
    processedLeague = true;
    // The run stands still until onNext is called, so each branch below must lead here. The
    // captures are copies, since a popup closes long after OnEvent has returned.
    const Action next = [signal, onNext] {
        ShowIndicator(signal);
        onNext(LeagueHelper::NextStep::Continue);
    };

    switch (event.type) {
        case LeagueHelper::Event::Comforted:
            // The gift popups come first, then ShopController::PopRewards, and only then does the
            // run go on.
            Ext::Quelt3D::CoroutineTaskManager::AddTask(StartComfortRewardFlow(
                signal, event.users, WithoutTopBar([next] { ShopController::PopRewards(next); })));
            break;
        case LeagueHelper::Event::SeasonOff:
            ReportTier(event.seasonOff);
            OpenSeasonOffFlow(event.seasonOff, WithoutTopBar(next));
            break;
        // The remaining events have nothing to show and continue within this same call.
        default: next();
    }
}

void ShowFailure(Reason reason, Action retry) {
    // These reasons come from the schedule check that precedes any request, and are shown without
    // a retry.
    if (reason == Reason::NullSchedule || reason == Reason::NullComposer || reason == Reason::DuplicateComposer) {
        ExceptHandler::NetworkExceptWithCritical(Engine::ToText(reason));
    } else {
        ExceptHandler::NetworkExcept(Engine::ToText(reason), std::move(retry));
    }
}

}  // namespace

void LeagueFlowController::Start(Signal signal, Action endCallback) {
    const auto listener = [signal](const LeagueHelper::EventData& event, LeagueHelper::OnNext onNext) {
        OnEvent(signal, event, onNext);
    };
    const auto onEnd = [signal, endCallback](LeagueHelper::Result result, Reason reason) {
        // Every reported outcome lowers the indicator. A cancelled run reports none, and there the
        // signal ends it.
        processedLeague = true;
        // A retry is a wholly new run with fresh counters, under the same signal and callback.
        if (result == LeagueHelper::Result::Except) ShowFailure(reason, [=] { Start(signal, endCallback); });
        // An aborted run ends silently, with neither an error nor endCallback.
        if (result != LeagueHelper::Result::Ok) return;

        endCallback();
        // The medal is announced after endCallback, so that observers added there can hear of it.
        if (const auto league = League::CurrentLeague()) {
            Core::Observer::Notify(View::Common::LeagueTierObject::MEDAL_KEY, league->MedalPath());
        }
    };

    // The indicator must go up before the flow starts. A schedule fault calls onEnd during that
    // call, and raising the indicator afterwards would clear the flag with nothing left to set it
    // again.
    ShowIndicator(signal);
    LeagueHelper::StartLeagueFlow(signal, listener, /*forceWriteCache=*/false, onEnd);
}

bool LeagueFlowController::IsExpired() {
    const auto league = League::CurrentLeague();
    return !league || league->IsExpired();
}

}  // namespace Program::Presents::Helper
