/*
 * Draws one deduction per ghost and then shuffles the entries, all from a single generator seeded
 * with the league id.
 */
#include "content/league/ghosts/score_pattern.h"

#include "content/league/ghosts/public_user.h"
#include "platform/runtime/random.h"

namespace Program::Model::Service::Content {

GhostScorePattern::GhostScorePattern(int64_t leagueId, int count) {
    const double least = PublicUser::BaseScoreDeductionRatio();
    const double most = least + PublicUser::ScoreDeductionRatioRange();

    Engine::Random random(static_cast<int32_t>(leagueId));
    // A draw of 0.5 between 0 and 5 percent gives 2.5. One more or one fewer draw would also
    // change the shuffle.
    for (int index = 0; index < count - 1; ++index) entries_.push_back({index, Lerp(least, most, random.NextDouble())});
    random.Shuffle(entries_);
}

}  // namespace Program::Model::Service::Content
