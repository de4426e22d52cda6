/*
 * Fills a league group up with ghosts who rank below its real members. The scorers and the player
 * are copied out, and each ghost's total is then cut from the one before and split among the
 * composers. The work is done on a copy that replaces the caller's list only at the end, so every
 * early return leaves that list untouched.
 */
#include <algorithm>
#include <chrono>

#include "account/profile/account.h"
#include "content/league/ghosts/ghost_score.h"
#include "content/league/ghosts/public_user.h"
#include "content/league/league_schedule.h"
#include "platform/runtime/math.h"

namespace Program::Model::Service::Content {

namespace {

using Statuses = std::vector<PublicUser::Status>;

/// How long before the season's end the ghosts last scored, so that they lose every tie.
constexpr std::chrono::milliseconds GHOST_AGE = std::chrono::days(7);

int TotalOf(const PublicUser::Status& member) {
    return member->totalScore.value_or(0);
}

Statuses PlayerAndScorers(Statuses members) {
    const int64_t player = Account::GetUserObjectId();
    std::erase_if(members, [player](const auto& member) { return member->owner != player && TotalOf(member) <= 0; });
    return members;
}

// 0.01f is a little under 0.01: for 1000 at 5 percent the product is about 49.9999989, where a
// double would give 50.
int Deduct(int total, double percent) {
    // The single-precision hundredth is part of what every member's client must compute alike.
    return total - Engine::ToInt(total * percent * 0.01f);
}

void GiveScores(PublicUser& ghost, int total, int composerCount, int seed) {
    const double least = PublicUser::BaseScoreDivideRatio();
    const double most = least + PublicUser::ScoreDivideRatioRange();
    // Percentages become shares here: 30 and 5 give 0.30 to 0.35.
    const auto parts =
        GhostScore::Calculate(total, PublicUser::LimitPerGhostScore(), composerCount, least * 0.01, most * 0.01, seed);

    ghost.SetTotalScore(total);
    for (int index = 0; index < std::ssize(parts); ++index) ghost.SetScore(index, parts[index].score);
}

}  // namespace

void PublicUser::FillLeagueStatuses(int64_t tier, int64_t leagueId, int count, int64_t endAt, Statuses& target,
                                    const ScorePattern& scorePattern) {
    const auto schedule = LeagueSchedule::CurrentSchedule();
    Statuses members = PlayerAndScorers(target);
    // The empty test also protects the minimum below, which is undefined for an empty range.
    if (!schedule || members.empty() || std::ssize(target) > count) return;

    // The player is kept even without a score; when that 0 is the lowest total, every ghost gets 0
    // as well.
    int total = TotalOf(std::ranges::min(members, {}, &TotalOf));
    // For 10 places and 4 members this runs from 5 down to 0. Another scorer takes away the
    // highest place, so the other ghosts stay the same people.
    for (int place = count - static_cast<int>(members.size()) - 1; place >= 0; --place) {
        const auto [index, deductionRatio] = scorePattern[place];
        const auto ghost = GetUserData(tier, index);
        if (!ghost) return;

        total = Deduct(total, deductionRatio);
        // The unsigned sum may wrap without harm, and each index gets its own split.
        GiveScores(*ghost, total, schedule->ComposerCount(),
                   static_cast<int32_t>(static_cast<uint64_t>(leagueId) + index));
        // Has to follow GiveScores, since the record copies the scores that the ghost holds at
        // this moment.
        members.push_back(ghost->ToLeagueStatus(index, leagueId, *schedule, endAt - GHOST_AGE.count(), index));
    }
    target = std::move(members);
}

}  // namespace Program::Model::Service::Content
