#pragma once

#include "server/game/world.h"

namespace Server {

/// The users and some rivals, by the sum of their best scores on a set of patterns.
class Ranking {
public:
    Ranking(World& world, const std::vector<int64_t>& patterns, bool isMaster);

    /// The entities from position `first` (0 is the best), each with the members of `more`.
    Array Page(int64_t first, const Object& more) const;

    /// The user's rank (1 is the best, 0 for none) and the number of those ranked.
    Array PlaceOf(int64_t user) const;

private:
    struct Entry {
        int64_t owner = 0, score = 0;
        double accuracy = 0;
        int64_t updatedAt = 0;
        const Rival* rival = nullptr;
    };

    void AddUsers(const std::vector<int64_t>& patterns);
    void AddRivals(const std::vector<int64_t>& patterns);

    World& world_;
    bool isMaster_;
    std::vector<Entry> entries_;
};

}  // namespace Server
