/*
 * Computes a player's statistics afresh on each call, with no stored totals. One pass over the
 * completed sessions feeds a Tally, which keeps sums, counts and three running bests; marbles and
 * top-three places come from separate queries. PlayStatistics then turns the sums into means and
 * puts everything into one entity.
 */
#include "server/game/statistics.h"

#include <bit>

namespace Server {
namespace {

/// The highest score offered, and what made it.
struct Best {
    // The first candidate is taken whatever its score, even 0. A later one must be strictly
    // better, so on a tie the earlier stays.
    void Offer(int64_t candidate, int64_t candidateScore) {
        if (code && candidateScore <= score) return;
        code = candidate;
        score = candidateScore;
    }

    std::optional<int64_t> code;
    int64_t score = 0;
};

struct Tally {
    // The piano is passed separately because the stored result does not supply it; the session row
    // does.
    void Add(const Pattern& pattern, int64_t pianoId, const Value& result) {
        const int64_t score = result["score"].Integer();
        // Piano and composer are offered the same score, so both bests come from the same play and
        // hold the highest score of all. That is why the entity can use the piano's as the overall
        // best.
        piano.Offer(pianoId, score);
        composer.Offer(pattern.composer, score);
        // Here the level takes the place of the score, so this finds the hardest pattern
        // completed, however well it was played.
        hardest.Offer(pattern.code, pattern.level);

        ++plays;
        ++playsAt[pattern.difficulty];
        // Adds 1 for a play without misses, else 0.
        fullCombos += result["miss"].Integer() == 0;
        stars += result["star"].Integer();
        scores += result["score"].Real();
        accuracies += result["accuracy"].Real();
        levels += pattern.level;
    }

    // With no plays the sum is 0 and the divisor 1, so the mean is 0 and not NaN.
    double Mean(double sum) const { return sum / std::max(plays, 1); }

    Best piano, composer, hardest;
    std::map<Difficulty, int> playsAt;
    int plays = 0, fullCombos = 0;
    int64_t stars = 0;
    double scores = 0, accuracies = 0, levels = 0;
};

Tally TallyPlays(const Player& player) {
    Tally tally;
    // Sessions that were started but not completed have no result and are left out.
    for (const Value& row :
         player.database.Rows("SELECT * FROM sessions WHERE owner = ? AND result NOT NULL", {player.id})) {
        // A play whose pattern is not in the catalogue is skipped whole, as its composer and level
        // are unknown. It then counts in no total or mean.
        const auto pattern = player.catalogue.patterns.find(row["patternId"].Integer());
        if (pattern != player.catalogue.patterns.end())
            tally.Add(pattern->second, row["pianoId"].Integer(), Value::Parse(row["result"].Text()).value());
    }
    return tally;
}

// A standing holds its marbles as a bit mask, one bit for each: a value of 11, binary 1011, adds
// three. The sum runs over all the player's standings.
int CountMarbles(const Player& player) {
    int count = 0;
    for (const Value& row : player.database.Rows("SELECT marbles FROM standings WHERE member = ?", {player.id}))
        count += std::popcount(static_cast<unsigned>(row["marbles"].Integer()));
    return count;
}

}  // namespace

Value PlayStatistics(const Player& player) {
    // Not const, because reading the plays of a difficulty through the map's index operator
    // inserts a 0 where there were none.
    Tally tally = TallyPlays(player);
    return Object{
        {"objectId", player.id},
        {"owner", player.id},
        {"message", player.Profile()["message"]},
        {"bestPianoId", tally.piano.code},
        {"bestPianoScore", tally.piano.score},
        {"bestComposerId", tally.composer.code},
        {"bestComposerScore", tally.composer.score},
        {"totalPlay", tally.plays},
        {"totalTop3",
         player.database.Integer("SELECT COUNT(*) FROM seasons WHERE owner = ? AND finalPlace <= 3", {player.id})},
        {"bestScore", tally.piano.score},
        {"earnStars", tally.stars},
        {"earnMarbles", CountMarbles(player)},
        {"allComboCount", tally.fullCombos},
        {"avgScore", tally.Mean(tally.scores)},
        {"avgAccuracy", tally.Mean(tally.accuracies)},
        {"avgDifficulty", tally.Mean(tally.levels)},
        {"easyPlayCount", tally.playsAt[Difficulty::Easy]},
        {"normalPlayCount", tally.playsAt[Difficulty::Normal]},
        {"hardPlayCount", tally.playsAt[Difficulty::Hard]},
        {"maxDiffPatternId", tally.hardest.code},
    };
}

}  // namespace Server
