#pragma once

#include <array>
#include <bitset>

#include "server/storage/database.h"

namespace Server {

/// One member's results in a season.
struct Standing {
    struct Best {
        int64_t music = 0;  ///< 0 until the composer has been played.
        int64_t score = 0;
    };

    static std::vector<Standing> LoadAll(Database& database, int64_t season);
    void Save(Database& database, int64_t season) const;

    int64_t Total() const;
    bool HasPlayedEveryComposer() const;

    /// The client's order: the higher total, and between equals the later one.
    bool IsAheadOf(const Standing& other) const;

    int64_t member = 0;
    std::array<Best, 3> bests;  ///< By the day's composers.
    std::bitset<4> marbles;     ///< By the day's marbles; the last is the bonus one.
    int64_t updatedAt = 0;
    int64_t comebackAt = 0;  ///< When a rival will play again; 0 for never.
};

}  // namespace Server
