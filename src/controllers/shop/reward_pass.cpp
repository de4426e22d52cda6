// The pass that credits and shows the queued rewards.
#include <utility>

#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/store/products.h"
#include "content/music/music.h"
#include "content/piano/piano.h"
#include "content/tour/tour.h"
#include "controllers/shop/membership_refresh.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/shop/shop_steps.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "flow/convert_helper.h"
#include "foundation/async/cancellable_signal.h"
#include "net/records/item_data.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace Model::Service::Implement;
using namespace ShopSteps;
using Engine::Action;
using Engine::MakeShared;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using View::Common::AdditionalCommentPlayer;
using Situation = ShopController::RewardSituation;

namespace {

constexpr Phrase GREETING_TITLE{6001001, "WELCOME GIFT"};
constexpr Phrase GREETING{6001002, "HELLO"};
constexpr Phrase GREETING_OK{6001003, "OK"};
constexpr Phrase BUNDLE_FORMAT{6003000, "+{0}"};

Shared<CancellableSignal> popRewardSignal;  ///< Null while no pass runs.
// Those waiting for the running pass. They are all called when it ends, and dropped uncalled when
// it is cancelled.
std::vector<Action> waitForPopRewards;

// League tickets are recognised by their tag, before the source is looked at. Sources without a
// case of their own count as a plain reward.
Situation SituationOf(std::string_view tag) {
    if (tag == RewardTag::LEAGUE_TICKETS) return Situation::LeagueReward;

    const auto source = RewardTag::GainSourceOf(tag);
    if (source == Store::GainSourceType::TourFirstClear) return Situation::StageClear;
    if (source == Store::GainSourceType::Achievement) return Situation::Achievement;
    return source == Store::GainSourceType::Ads ? Situation::Ads : Situation::Reward;
}

// These rewards are still credited; they only pass without a popup.
bool HasNoPopup(std::string_view tag) {
    return tag == RewardTag::LEAGUE_COMFORT_TICKET || tag == RewardTag::UNLOCK_TOUR_PACK ||
           tag == RewardTag::SUBSCRIBE_TOUR_PACK;
}

bool ListsPatterns(std::string_view tag) {
    return tag.starts_with(RewardTag::TOUR_UNLOCK_PATTERN) || tag.starts_with(RewardTag::POST_UNLOCK_PATTERN);
}

// Empty for a tag that lists no patterns, which Credit uses to decide how to name the source.
std::vector<ShopController::RewardPatternData> PatternsOf(std::string_view tag) {
    std::vector<ShopController::RewardPatternData> patterns;
    if (!ListsPatterns(tag)) return patterns;

    for (const auto& [type, code] : RewardTag::PatternsIn(tag)) patterns.push_back({type, code});
    return patterns;
}

/// What analytics is told that the reward was earned with.
std::string SourceContentOf(std::string_view tag) {
    using namespace RewardTag;

    const auto code = CodeIn(tag);
    if (!code) return {};
    if (tag.starts_with(TOUR_UNLOCK_PIANO)) {
        return Analyst::BindContentIdString(Analyst::GetItemCategoryString(Store::ItemCategoryType::Piano), *code);
    }

    // A reward earned by playing names the pattern whose code is in the tag. Other tags that reach
    // this point give an empty text.
    const bool isForPlay =
        tag.starts_with(COLLECTION_PLAY) || tag.starts_with(TOUR_PLAY) || tag.starts_with(LEAGUE_PLAY);
    return isForPlay ? Analyst::GetPatternNameString(*code) : std::string();
}

void Credit(const Shared<Reward>& reward) {
    const std::string& tag = reward->Tag();
    const auto source = RewardTag::GainSourceOf(tag);
    // Nothing is provided for an updated pack here; Show announces it later.
    if (tag.starts_with(RewardTag::UPDATED_TOUR_PACK)) return;

    // A reward of several patterns has the item of only one of them.
    if (ListsPatterns(tag) && tag.find(',') != std::string::npos) {
        // Each listed pattern is provided by its own id with a quantity of 1, so a tag with two
        // patterns makes two calls. The return keeps the reward's own item from being provided as
        // well.
        for (const auto& [type, id] : PatternsOf(tag))
            Store::ApplyProvide(id, 1, source, Analyst::GetPatternNameString(id));
        return;
    }

    const auto patterns = PatternsOf(tag);
    // A single listed pattern names itself as the source; without one, the tag decides.
    Store::ApplyProvide(reward, source,
                        patterns.empty() ? SourceContentOf(tag) : Analyst::GetPatternNameString(patterns.front().id));
}

void ShowGreeting(const Action& done) {
    PlaySound("pop.a");

    const auto p = MakeShared<View::Pop::NoticePopup::Params>();
    p->title = GREETING_TITLE.Get();
    p->message = GREETING.Get();
    p->btnOkText = GREETING_OK.Get();
    View::Pop::Popup::Open("NoticePopup1Btn", p, WhenClosed(done));
}

void ShowUpdatedPack(std::string_view tag, const Action& done) {
    const auto code = RewardTag::CodeIn(tag);
    const auto pack = code ? Tour::GetPackage(*code) : nullptr;
    // A tag without a code and a code without a pack both end here, and the pass moves on without
    // a popup.
    if (!pack) return done();

    ShopController::ShowRewardTourPackPopupGeneric(Situation::Reward, pack, done);
}

void ShowMembership(const Reward& reward, const Action& done) {
    const auto product = Store::QuerySubscriptionProductByRawItemCode(reward.RawItem()->code);
    if (!product) return done();

    // After an error the pass goes on without this popup.
    const OnRefreshFailure fail = [done](const std::string& reason) { ExceptHandler::NetworkExcept(reason, done); };
    // The situation is worked out now and copied, because this runs after the server has answered,
    // when the reference to the reward may no longer hold.
    const Action show = [product, done, situation = SituationOf(reward.Tag())] {
        // Listeners are told after both refreshes and before the popup opens.
        Core::Observer::Notify<std::string>("store.purchased", "vip");
        ShopController::ShowRewardVipPopupGeneric(situation, product, done);
    };
    // The tours are asked for once the membership has been refreshed. A failure of either request
    // goes to `fail`, so one of the two continuations takes the pass further.
    RefreshMembership([show, fail] { RefreshTours(show, fail); }, fail);
}

/// The code of the piano or the pattern that the reward's item stands for.
std::optional<int64_t> SubjectOf(const Reward& reward) {
    // Only an integer in the first option counts. Anything else gives no code, and the callers
    // then skip their popup.
    const Engine::Json option = reward.RawItem()->GetOption(0);
    return option.IsInteger() ? std::optional(option.AsInt64()) : std::nullopt;
}

void ShowPiano(const Reward& reward, const Action& done) {
    const auto code = SubjectOf(reward);
    const auto piano = code ? Piano::GetPiano(*code) : nullptr;
    if (!piano) return done();

    ShopController::ShowRewardPianoPopupGeneric(SituationOf(reward.Tag()), piano, done);
}

void ShowPatterns(const Reward& reward, const Action& done) {
    const auto code = SubjectOf(reward);
    const auto pattern = code ? Music::GetPattern(*code, Music::Pattern::Category::Basic) : nullptr;
    if (!pattern) return done();

    ShopController::ShowRewardPatternPopupGeneric(SituationOf(reward.Tag()), pattern->GetMusic(),
                                                  PatternsOf(reward.Tag()), done);
}

void ShowAmount(const Reward& reward, const Action& done) {
    AdditionalCommentPlayer::Comments comments;
    // Each bundle becomes a comment with its own quantity, and the total goes to the popup
    // separately. The popup takes the comments off the total to find where its count starts.
    for (const Reward::Bundle& bundle : reward.Bundles()) {
        comments.push_back(MakeShared<AdditionalCommentPlayer::CommentData>(AdditionalCommentPlayer::CommentData{
            .format = BUNDLE_FORMAT.Get(), .head = bundle.Context(), .quantity = ToAmount(bundle.Quantity())}));
    }

    ShopController::ShowRewardPopupGeneric(RewardTag::GainSourceOf(reward.Tag()), SituationOf(reward.Tag()),
                                           ConvertHelper::ToItemImageType(reward.Category()),
                                           ToAmount(reward.TotalQuantity()), std::move(comments), done);
}

void Show(const Reward& reward, const Action& done) {
    // The tags are tested before the category, which would otherwise pick a popup for these
    // rewards too.
    if (HasNoPopup(reward.Tag())) return done();
    if (reward.Tag().starts_with(RewardTag::UPDATED_TOUR_PACK)) return ShowUpdatedPack(reward.Tag(), done);

    switch (reward.Category()) {
        case Store::ItemCategoryType::Subscription: return ShowMembership(reward, done);
        case Store::ItemCategoryType::Piano: return ShowPiano(reward, done);
        case Store::ItemCategoryType::Pattern: return ShowPatterns(reward, done);
        default: return ShowAmount(reward, done);
    }
}

/// A reward that cannot be handled is logged, and does not hold up the others.
void HandOver(const Shared<Reward>& reward, const Action& done) {
    // Crediting comes before showing, so an error while crediting also skips the popup.
    const Action creditAndShow = [reward, done] {
        const bool isUnderWay = Engine::Log::Guard([&] {
            Credit(reward);
            Show(*reward, done);
        });
        // Without this call the pass would wait for this reward until it is cancelled. A second
        // call does no harm, as `done` merely sets a flag.
        if (!isUnderWay) done();
    };

    // The welcome gift is credited after its greeting has been closed, and then shown like the
    // others.
    if (reward->Tag() == RewardTag::WELCOME_GIFT) return ShowGreeting(creditAndShow);
    creditAndShow();
}

void DropPass() {
    popRewardSignal = nullptr;
    waitForPopRewards.clear();
}

// The signal is held by value, so that the pass can still tell its own signal from that of a later
// pass.
Engine::Routine OnPopRewards(Shared<CancellableSignal> signal) {
    while (const auto reward = Reward::PopFirst()) {
        // The flag is shared because a popup may answer after a cancelled pass has ended and its
        // frame is gone.
        const auto done = MakeShared<bool>(false);
        HandOver(reward, [done] { *done = true; });

        // Rewards are handled strictly one after another. One that is done at once costs no frame;
        // for the others, the cancellation is checked on each frame of the wait.
        while (!*done) {
            co_yield Engine::NextFrame{};
            if (!CancellableSignal::IsCancelled(signal)) continue;

            // PopRewards may already have dropped this pass and begun another. The comparison
            // keeps this one from wiping the new signal and its waiting callbacks.
            if (popRewardSignal == signal) DropPass();
            co_return;
        }
    }

    // The signal is cleared and the list taken out before the callbacks run. A callback that calls
    // PopRewards therefore starts a new pass, and adds to a fresh list instead of the one being
    // walked through.
    popRewardSignal = nullptr;
    for (const Action& callback : std::exchange(waitForPopRewards, {})) callback();
}

}  // namespace

void ShopController::PopRewards(Action endCallback) {
    // A cancelled pass may not have noticed it yet. It is dropped first, or the new callback would
    // join a list that is about to be thrown away.
    if (CancellableSignal::IsCancelled(popRewardSignal)) DropPass();

    waitForPopRewards.push_back(std::move(endCallback));
    // A running pass serves this caller too, since it pops until the queue is empty.
    if (popRewardSignal) return;

    // Set before the task is added, because the pass compares against this signal and clears it at
    // its end.
    popRewardSignal = Model::Service::App::CreateGenerationSignal();
    Ext::Quelt3D::CoroutineTaskManager::AddTask(OnPopRewards(popRewardSignal));
}

}  // namespace Program::Presents::Helper
