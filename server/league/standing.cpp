/*
 * Keeps a season's standings as table rows, with the three bests in numbered columns, and ranks
 * them in memory.
 */
#include "server/league/standing.h"

#include <algorithm>

namespace Server {

std::vector<Standing> Standing::LoadAll(Database& database, int64_t season) {
    std::vector<Standing> standings;
    for (const Value& row : database.Rows("SELECT * FROM standings WHERE leagueId = ? ORDER BY member", {season})) {
        const auto best = [&](const std::string& slot) {
            return Best{row["musicId" + slot].Integer(), row["score" + slot].Integer()};
        };
        standings.push_back({
            .member = row["member"].Integer(),
            .bests = {best("1"), best("2"), best("3")},
            .marbles = static_cast<unsigned>(row["marbles"].Integer()),
            .updatedAt = row["updatedAt"].Integer(),
            .comebackAt = row["comebackAt"].Integer(),
        });
    }
    return standings;
}

void Standing::Save(Database& database, int64_t season) const {
    // The values follow the order of the table's columns, so the two must change together.
    database.Run("REPLACE INTO standings VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {season, member, bests[0].music, bests[0].score, bests[1].music, bests[1].score, bests[2].music,
                  bests[2].score, static_cast<int>(marbles.to_ulong()), updatedAt, comebackAt});
}

int64_t Standing::Total() const {
    return bests[0].score + bests[1].score + bests[2].score;
}

bool Standing::HasPlayedEveryComposer() const {
    // Goes by the music and not the score, so a play that scored 0 counts.
    return std::ranges::count(bests, 0, &Best::music) == 0;
}

bool Standing::IsAheadOf(const Standing& other) const {
    // Strict, so no standing is ahead of itself, and Season::Place need not skip the player's. A
    // total of 500 at time 20 is ahead of 500 at time 10.
    return std::pair(Total(), updatedAt) > std::pair(other.Total(), other.updatedAt);
}

}  // namespace Server
