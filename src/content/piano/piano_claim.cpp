/*
 * Claims at most one earned piano per call. A task picks the first piano that is achieved, not yet
 * owned and not ignored, asks the server for it and waits frame by frame for the reply. Success
 * queues a reward, while a refusal of that piano puts it on the caller's shared list, so that
 * later calls with the same list pass over it.
 */
#include <algorithm>

#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/reply_codes.h"
#include "content/game/game.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "net/api/piano_inventory.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Codes = std::vector<int64_t>;
using AchievementResult = PianoItem::AchievementResult;

namespace {

bool IsListed(const Codes& codes, int64_t code) {
    return std::ranges::find(codes, code) != codes.end();
}

Shared<Piano> FindClaimable(const Codes& ignored) {
    for (const Shared<Piano>& piano : Piano::Pianos()) {
        // IsAchieved relies on the values last measured, so AchieveCondition::UpdateCurrentValues
        // should have run before a claim.
        if (!IsListed(ignored, piano->Code()) && !PianoItem::Contains(piano->Code()) && piano->IsAchieved()) {
            return piano;
        }
    }
    return nullptr;
}

AchievementResult ApplyClaim(const Piano& piano, ApiCode reply, Codes& ignored) {
    if (reply == ApiCode::SUCCESS) {
        const int64_t item = piano.UnsafeRawAccess()->item;
        Reward::AddLast(1, 1, RewardTag::ACHIEVEMENT, Reward::MakeReceipt(item, 1, RewardTag::ACHIEVEMENT));
        return AchievementResult::Ok;
    }
    // Any other failure leaves the list alone, so the same piano can be tried again by the next
    // call.
    if (reply != ApiCode::UNAVAILABLE_PIANO) return AchievementResult::Except;

    // The list is shared and may have changed during the wait, hence the second look. A refusal
    // still answers Ok, since only this piano is ruled out.
    if (!IsListed(ignored, piano.Code())) ignored.push_back(piano.Code());
    return AchievementResult::Ok;
}

// The parameters are taken by value because the routine goes on using them after it has been
// suspended.
Engine::Routine DoUpdateAllAchievement(Shared<CancellableSignal> signal, Shared<Codes> ignored,
                                       Engine::Delegate<void(AchievementResult)> callback) {
    const Shared<Piano> piano = FindClaimable(*ignored);
    // None means that there was nothing to claim, and no request is sent.
    if (!piano) co_return callback(AchievementResult::None);

    // Shared with the request, which may outlive this routine.
    const auto reply = Engine::MakeShared<std::optional<ApiCode>>();
    HandleOnlyCodes({ApiCode::UNAVAILABLE_PIANO});
    Api::Http::PianoInventory::takePiano(piano->Code(), Game::Mode(), Game::LastGameSessionId(),
                                         [reply](const Api::Http::Handle& handle) { *reply = CodeOf(handle); });

    while (!reply->has_value()) {
        co_yield Engine::NextFrame{};
        // Checked right after each wait, before the reply is looked at. A cancelled routine ends
        // without calling back, even if the reply has just come.
        if (CancellableSignal::IsCancelled(signal)) co_return;
    }
    callback(ApplyClaim(*piano, **reply, *ignored));
}

}  // namespace

void PianoItem::UpdateAllAchievement(Shared<Codes> exceptIgnoreItems,
                                     Engine::Delegate<void(AchievementResult)> callback) {
    RequireOpen();
    // `exceptIgnoreItems` must not be null, as the routine dereferences it unchecked.
    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        DoUpdateAllAchievement(CreateGenerationSignal(), std::move(exceptIgnoreItems), std::move(callback)));
}

}  // namespace Program::Model::Service::Content
