// A free ticket for watching an advert.
#include <algorithm>

#include "account/economy/ads_checker.h"
#include "account/profile/account.h"
#include "content/music/bgm_manager.h"
#include "content/settings/config.h"
#include "controllers/busy.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/shop/shop_steps.h"
#include "core/ads/ads.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/errors/except_handler.h"
#include "foundation/async/cancellable_signal.h"
#include "net/status/net_time.h"
#include "platform/runtime/enum_names.h"
#include "screens/shop/product_view_data.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/overlays/wait.h"
#include "views/popups/view_helper.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace Model::Service::Implement;
using namespace ShopSteps;
using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using Model::Service::NetTime;
using View::Pop::NoticePopup;
using View::Pop::Popup;
using NextFlow = ShopController::NextFlow;
using Viewed = Analyst::ViewedContentType;

namespace {

// Keys to pass to Config::GetInteger, not the settings themselves. The values read with them are
// used as seconds, as a count and as milliseconds, in that order.
constexpr int64_t CONFIG_READY_WAIT_SECONDS = 1553000;
constexpr int64_t CONFIG_REWARD_RETRIES = 1553005;
constexpr int64_t CONFIG_REWARD_INTERVAL_MS = 1553006;

struct Notice {
    Phrase title, message, ok;
};

constexpr Notice HAS_TICKETS{
    {5005001, "NOTICE_"}, {5005002, "Only active when your music point is 0._"}, {5005003, "OK_"}};
constexpr Notice DAILY_LIMIT{
    {5003001, "NOTICE_"}, {5003002, "Only active when your music point is 0._"}, {5003003, "OK_"}};
constexpr Notice NO_ADVERT{
    {5008001, "NOTICE_"}, {5008002, "You've run out of advertising.Try again Tomorrow_"}, {5008003, "OK_"}};
constexpr Notice NOT_COMPLETED{{5007001, "NOTICE"},
                               {5007002, "Unable to complete ad view.\nPlease check your network and try again."},
                               {5007003, "OK"}};
constexpr Notice QUESTION{
    {5004001, "SHOP"}, {5004002, "Would you like to watch video ad?(Music Point 1 Reward)"}, {5004003, "OK"}};
constexpr Phrase CANCEL{5004004, "CANCEL"};

// Makes new params on each call, so Ask can rewrite the message and add a cancel button without
// touching the shared constant.
Shared<NoticePopup::Params> ParamsOf(const Notice& notice) {
    const auto p = Engine::MakeShared<NoticePopup::Params>();
    p->title = notice.title.Get();
    p->message = notice.message.Get();
    p->btnOkText = notice.ok.Get();
    return p;
}

// Passes null to nextFlow as soon as the popup has been asked for, not when the player dismisses
// it. A caller's nextFlow must therefore cope with having no question to release.
void Refuse(const std::string& popupName, const Notice& notice, Viewed viewed, const NextFlow& nextFlow) {
    Popup::Open(popupName, ParamsOf(notice));
    Analyst::ViewedContent(viewed);
    nextFlow(nullptr);
}

void Ask(const ShopController::AdsRow& row, const NextFlow& nextFlow) {
    Analyst::ViewedContent(Viewed::AdsInitiate);

    const auto p = ParamsOf(QUESTION);
    // The phrase serves as the format and the row's name as its argument, so this has to follow
    // ParamsOf, which fills in the raw phrase.
    p->message = Engine::Format(p->message, row->name);
    p->btnCancelText = CANCEL.Get();
    p->blind = true;
    // On OK the question goes to nextFlow and the handler returns false, leaving nextFlow to
    // release it. Any other button, or an empty nextFlow, returns true and nothing follows.
    p->onClickOverrideExternal = [nextFlow](Popup& question, const Ref<Engine::Node>& clicked) {
        if (!nextFlow || !question.IsBtnOk(clicked)) return true;

        nextFlow(&question);
        return false;
    };
    Popup::Open("NoticePopup2Btn", p);
}

/// The requests for one advert's reward. The server may hear of the advert only after a while.
struct RewardRun {
    ShopController::AdsRow row;
    ShopController::AdPlatformType platform;
    Action nextFlow;

    // Begun as the run is created and ended once by RequestReward, so one busy state spans the
    // first request, the pauses and the retries.
    Action endBusy = BeginBusy();
    // Counts only the repeats: with 2 here, up to three requests are sent.
    int retriesLeft = Config::GetInteger(CONFIG_REWARD_RETRIES, 0);
    int64_t intervalMs = Config::GetInteger(CONFIG_REWARD_INTERVAL_MS, 0);
    // Built from intervalMs, so it must stay declared after it: members are initialised in the
    // order of declaration.
    int64_t nextRequestMs = NetTime::TimeMs() + intervalMs;
};

void RequestReward(const Shared<RewardRun>& run);

/// Keeps the spacing from the first request. After a slow answer it asks at once, and the spacing starts afresh.
void RequestRewardAgain(const Shared<RewardRun>& run) {
    const int64_t now = NetTime::TimeMs();
    // Taken before nextRequestMs moves on. With an interval of 2000 and a next request due at
    // 12000, an answer at 10500 pauses 1500 and sets the next to 14000. An answer at 15000 then
    // gives -1000, so the request goes out at once and the next is due at 17000.
    const int64_t pauseMs = run->nextRequestMs - now;
    run->nextRequestMs = std::max(run->nextRequestMs, now) + run->intervalMs;
    if (pauseMs <= 0) return RequestReward(run);

    // The cast comes before the division, so 1500 ms becomes 1.5 seconds and not 1.
    View::Wait::Active(static_cast<float>(pauseMs) / 1000, /*locked=*/true,
                       [run](View::Wait::Handle&) { RequestReward(run); });
}

void RequestReward(const Shared<RewardRun>& run) {
    using Result = Account::GetAdRewardResult;

    // The callback holds the shared run, which keeps the count and the timing alive between
    // requests.
    Account::GetAdReward(run->platform, [run](Result result, int) {
        // The count drops only for NotGetReward, because && stops at the first false operand. A
        // retry returns here, before endBusy, so the busy state carries on.
        if (result == Result::NotGetReward && run->retriesLeft-- > 0) return RequestRewardAgain(run);

        run->endBusy();
        if (result == Result::Ok) {
            Analyst::ViewedContentWithAds(Viewed::AdsFinished, run->platform);
            // nextFlow is handed on rather than called: PopRewards runs it once the reward queue
            // is empty.
            ShopController::PopRewards(run->nextFlow);
        } else if (result == Result::NotGetReward) {
            ShopController::AdsUnableFail(Engine::ToText(result), Viewed::AdsFailedFinishByGameServer, run->platform);
            run->nextFlow();
        } else {
            // Retrying from here goes through ApplyAdsReward and so makes a new run, with a full
            // count of retries and a busy state of its own. This run has already ended its own.
            ExceptHandler::NetworkExcept(Engine::ToText(result), [run] {
                ShopController::ApplyAdsReward(run->row, run->platform, run->nextFlow);
            });
        }
    });
}

}  // namespace

void ShopController::ShowQueryAdsGeneric(const AdsRow& adsViewData, NextFlow nextFlow) {
    UpdateAdTicketImage();
    if (!AdsChecker::IsAvailable()) {
        // Reached only when no advert is allowed. If the ticket condition is met, something else
        // must be refusing, and the daily limit is named; otherwise the tickets are the reason.
        const Notice& notice = AdsChecker::IsAvailableByTicket() ? DAILY_LIMIT : HAS_TICKETS;
        return Refuse("NoticePopup1Btn", notice, Viewed::AdsFailedInitiateByMusicPoint, nextFlow);
    }

    // BeginBusy runs as the lambda is created, so the busy state already covers the wait for an
    // advert. It ends before either popup is tried, so trouble in showing one cannot prolong it.
    const auto onAnswer = [adsViewData, nextFlow, endBusy = BeginBusy()](bool ready) {
        endBusy();
        TryShow("SHOPCONTROLLER:SHOW_POP_QUERY_ADS_EXCEPT:", {}, [&] {
            if (ready) return Ask(adsViewData, nextFlow);
            Refuse("NetworkPopup1Btn", NO_ADVERT, Viewed::AdsFailedInitiateByNetwork, nextFlow);
        });
    };
    const auto waitSec = static_cast<float>(Config::GetInteger(CONFIG_READY_WAIT_SECONDS, 0));
    Ext::Quelt3D::CoroutineTaskManager::AddTask(AdsWaitReady(waitSec, onAnswer));
}

// The callback is taken by value because the routine outlives the call that made it. It is called
// at most once: with true as soon as an advert is ready, with false when the time runs out.
Engine::Routine ShopController::AdsWaitReady(float waitSec, Engine::Delegate<void(bool)> callback) {
    const auto signal = Model::Service::App::CreateGenerationSignal();
    const int64_t deadlineMs = NetTime::TimeMs() + static_cast<int64_t>(waitSec * 1000);

    // Checked before the loop, so a wait of 0 seconds can still answer true.
    bool ready = Ads::IsReady();
    while (!ready && NetTime::TimeMs() < deadlineMs) {
        co_yield Engine::NextFrame{};
        // Checked straight after each resumption, before anything else is touched. A cancelled
        // routine ends without calling back.
        if (Ext::Async::CancellableSignal::IsCancelled(signal)) co_return;
        ready = Ads::IsReady();
    }
    callback(ready);
}

void ShopController::StartAdsFlow(const AdsRow& adsViewData, Action nextFlow) {
    Analyst::ViewedContent(Viewed::AdsCheckout);
    BgmManager::Pause(/*fade=*/true);

    // The busy state begins before the advert is requested and ends first thing in the callback,
    // ahead of any popup or reward request, which brings its own.
    Ads::Show([adsViewData, nextFlow, endBusy = BeginBusy()](bool rewarded, Ads::AdsPlatform shownBy) {
        endBusy();
        BgmManager::Resume(/*fade=*/true);

        // Any provider other than AppLovin is reported as the zero value of AdPlatformType.
        const auto platform = shownBy == Ads::AdsPlatform::AppLovin ? AdPlatformType::APPLOVIN : AdPlatformType{};
        Analyst::ViewedContentWithAds(Viewed::AdsViewed, platform);
        if (rewarded) return ApplyAdsReward(adsViewData, platform, nextFlow);
        AdsUnableFail("ADS_S2S_FAIL", Viewed::AdsFailedFinishByServiceProvider, platform);
    });
}

// Also the way back in after a network error. Each call makes a separate run, whose busy state
// begins before its first request.
void ShopController::ApplyAdsReward(const AdsRow& adsViewData, AdPlatformType platformType, Action nextFlow) {
    RequestReward(Engine::MakeShared<RewardRun>(adsViewData, platformType, std::move(nextFlow)));
}

// Returns once the popup has been requested. Whatever should follow the failure is up to the
// caller, as no callback is taken.
void ShopController::AdsUnableFail(Text reason, Viewed contentType, AdPlatformType platformType) {
    Analyst::ViewedContentWithAds(contentType, platformType);
    View::Common::ViewHelper::OpenReasonPopup(NOT_COMPLETED.title.Get(), NOT_COMPLETED.message.Get(),
                                              NOT_COMPLETED.ok.Get(), reason, {});
}

}  // namespace Program::Presents::Helper
