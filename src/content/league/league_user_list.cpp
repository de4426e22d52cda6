/*
 * Builds a ranked list of group members, by total or by one composer's score, and picks out the
 * player's own entry. SetupAtComposer wraps the members of another list in new entries, so each
 * list has its own ranks. Both setups sort but do not number the places; that takes a later call
 * to UpdateRankData. The list, the map and the player's status share the entries, so a new rank
 * shows in all three.
 */
#include "content/league/league_user_list.h"

#include <algorithm>

#include "account/profile/account.h"
#include "foundation/containers/array_extension.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

namespace {

Shared<LeagueUser> UserOf(const Shared<LeagueRankData>& entry) {
    return entry ? entry->user : nullptr;
}

}  // namespace

Shared<LeagueMyStatus> LeagueMyStatus::Create(Shared<LeagueRankData> rankData, int64_t userCount) {
    auto status = MakeShared<LeagueMyStatus>();
    status->rankData_ = std::move(rankData);
    status->count_ = userCount;
    return status;
}

void LeagueUserList::Setup(const Statuses& entities, int userCount) {
    for (const auto& entity : entities) Add(MakeShared<LeagueUser>(entity), userCount);
    SortByScore({});
}

void LeagueUserList::SetupAtComposer(const LeagueUserList& users, int userCount, int64_t composerId) {
    // ScoreOf reads this for UpdateRankData and GetWinCount, so it must name the composer that the
    // list is sorted by.
    composerId_ = composerId;
    for (const auto& entry : users) Add(entry->user, userCount);
    SortByScore(composerId);
}

void LeagueUserList::SortByScore(std::optional<int64_t> composerId) {
    std::ranges::stable_sort(list_, std::greater(), [composerId](const Shared<RankData>& entry) {
        return std::pair(entry->user->GetScore(composerId), entry->user->UpdatedAt());
    });
}

void LeagueUserList::UpdateRankData() {
    if (!myStatus_) return;

    // Ranks follow the present order, so the list must be sorted first. With scores 500, 300 and
    // 200 and the player at 300, needToWin is true, true and false; the player's own entry counts
    // too.
    const int myScore = ScoreOf(myStatus_->GetRankData());
    int64_t rank = 0;
    for (const auto& entry : list_) {
        entry->rank = ++rank;
        entry->needToWin = ScoreOf(entry) >= myScore;
    }
}

Shared<LeagueUser> LeagueUserList::Get(int64_t objectId) const {
    return UserOf(GetRankData(objectId));
}

Shared<LeagueRankData> LeagueUserList::GetRankData(int64_t objectId) const {
    const auto* entry = Engine::FindValue(map_, objectId);
    return entry ? *entry : nullptr;
}

Shared<LeagueUser> LeagueUserList::GetAtIndex(int index) const {
    return UserOf(GetRankDataAtIndex(index));
}

Shared<LeagueRankData> LeagueUserList::GetRankDataAtIndex(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(list_, index);
}

int LeagueUserList::GetWinCount(const Shared<RankData>& rankData) const {
    // The entry must not be null. Ties do not count: among 500, 300 and 300, an entry with 300
    // gets 0.
    const int score = ScoreOf(rankData);
    return static_cast<int>(std::ranges::count_if(list_, [&](const auto& entry) { return ScoreOf(entry) < score; }));
}

void LeagueUserList::Dispose() {
    map_.clear();
    list_.clear();
    myStatus_ = nullptr;
}

void LeagueUserList::Add(Shared<LeagueUser> user, int userCount) {
    // Read before the move below, which hands the member over to the entry.
    const int64_t owner = user->Owner();
    const auto entry = MakeShared<RankData>();
    entry->user = std::move(user);

    // For a repeated owner the map keeps the first entry, while the list takes both.
    map_.try_emplace(owner, entry);
    list_.push_back(entry);
    if (!myStatus_ && owner == Account::GetUserObjectId()) myStatus_ = LeagueMyStatus::Create(entry, userCount);
}

}  // namespace Program::Model::Service::Content
