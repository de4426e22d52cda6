/*
 * Builds a ranking in memory when constructed: users are totalled from their records, rivals get
 * computed scores, and one sort puts both in a single order. Page and PlaceOf then read that
 * sorted vector, where an entry's index is its position. An entry with a rival pointer is a rival,
 * and one without is a user, whose profile is loaded when a page shows it.
 */
#include "server/game/ranking.h"

#include <algorithm>
#include <random>

#include "server/game/public_profile.h"

namespace Server {
namespace {

/// Every rival has played the first piece, whose rankings so run past a page. Elsewhere one in this many has.
constexpr size_t RIVAL_SPACING = 14;

constexpr int PERFECT_SCORE = 1'000'000;
constexpr int RIVAL_SCORE_SPREAD = 60'000;

/// A little below the rival's usual score, and always the same for one pattern.
int RivalScore(const Rival& rival, int64_t pattern) {
    // The seed depends on nothing but the rival and the pattern, so a score needs no storage and
    // stays put between requests.
    std::minstd_rand random(static_cast<uint32_t>(rival.code * pattern));
    random.discard(1);  // The first number follows the seed too closely.
    // Takes off 0 to 59,999 points: a usual score of 900,000 gives 840,001 to 900,000. The lower
    // bound of 1 keeps a weak rival above zero, as the users' query also demands.
    return std::clamp(rival.scores[0] - static_cast<int>(random() % RIVAL_SCORE_SPREAD), 1, PERFECT_SCORE);
}

/// That of a play whose notes all have one of the two best judgements.
double AccuracyFor(double score) {
    // A straight line through both judgements: 1,000,000 points give 1, and 333,000 give 0.749875,
    // close to the 0.75 of the second best.
    return 0.625 + 0.375 * score / PERFECT_SCORE;
}

}  // namespace

Ranking::Ranking(World& world, const std::vector<int64_t>& patterns, bool isMaster)
    : world_(world), isMaster_(isMaster) {
    AddUsers(patterns);
    AddRivals(patterns);
    // Higher scores come first. On a tie the earlier date wins, then the smaller owner, which
    // keeps the order the same from one request to the next.
    std::ranges::sort(entries_, {}, [](const Entry& e) { return std::tuple(-e.score, e.updatedAt, e.owner); });
}

Array Ranking::Page(int64_t first, const Object& more) const {
    const Settings& settings = world_.catalogue.settings;
    // The end is exclusive and stops at the page, the ranking's length or the last entry,
    // whichever is nearest. A start at or past it gives an empty page.
    const int64_t end =
        std::min<int64_t>({first + settings.rankingPageSize, settings.rankingLength, std::ssize(entries_)});

    Array page;
    for (int64_t i = first; i < end; ++i) {
        const Entry& entry = entries_[i];
        const Object row = {
            {"owner", entry.owner},
            {"score", entry.score},
            {"accuracy", entry.accuracy},
            {"isMaster", isMaster_},
            {"updatedAt", entry.updatedAt},
            {"publicData", entry.rival ? PublicProfile(*entry.rival) : PublicProfile(Player(world_, entry.owner))},
        };
        page.push_back(row + more);
    }
    return page;
}

Array Ranking::PlaceOf(int64_t user) const {
    const auto entry = std::ranges::find(entries_, user, &Entry::owner);
    // The rank counts through all entries, so it may lie beyond the length that Page shows.
    const int64_t rank = entry == entries_.end() ? 0 : entry - entries_.begin() + 1;
    return {rank, std::ssize(entries_)};
}

void Ranking::AddUsers(const std::vector<int64_t>& patterns) {
    // The patterns travel as one JSON array, so the statement has the same parameters for any
    // number of them. Someone who has played a part of the set is ranked by the sum and mean of
    // that part.
    const Array totals = world_.database.Rows(
        "SELECT owner, SUM(score) AS score, AVG(accuracy) AS accuracy, MAX(updatedAt) AS updatedAt FROM records "
        "WHERE master = ? AND score > 0 AND patternId IN (SELECT value FROM json_each(?)) GROUP BY owner",
        {isMaster_, Value(Array(patterns.begin(), patterns.end())).ToJson()});
    for (const Value& row : totals)
        entries_.push_back(
            {row["owner"].Integer(), row["score"].Integer(), row["accuracy"].Real(), row["updatedAt"].Integer()});
}

void Ranking::AddRivals(const std::vector<int64_t>& patterns) {
    const Catalogue& catalogue = world_.catalogue;
    // The code below reads the first pattern and divides by their number.
    if (patterns.empty()) return;

    const bool isFirstPiece =
        patterns.size() == 1 && catalogue.patterns.at(patterns[0]).music == catalogue.FirstPiece();
    const size_t spacing = isFirstPiece ? 1 : RIVAL_SPACING;
    const int64_t yesterday = world_.EndOfDay(world_.Today() - 1);

    // The first pattern shifts the start, so that different patterns show different rivals:
    // pattern 30 with spacing 14 takes rivals 2, 16, 30 and so on. With spacing 1 it starts at 0
    // and takes all.
    for (size_t i = patterns[0] % spacing; i < catalogue.rivals.size(); i += spacing) {
        const Rival& rival = catalogue.rivals[i];
        int64_t score = 0;
        for (const int64_t pattern : patterns) score += RivalScore(rival, pattern);
        entries_.push_back(
            {rival.code, score, AccuracyFor(static_cast<double>(score) / patterns.size()), yesterday, &rival});
    }
}

}  // namespace Server
