#pragma once

#include "server/game/player.h"
#include "server/game/scoring.h"

namespace Server {

/// The experience or the gold of a play, with the reasons that the result screen lists.
class Earning {
public:
    explicit Earning(int base) : total_(base) {}

    /// `reason` is the id of a locale text. An amount of 0 is left out.
    void Add(int64_t reason, int amount);

    int Total() const { return total_; }
    /// Pairs of reason and amount; the base has none, so a total that the player sees summed has a base of 0.
    const Array& Reasons() const { return reasons_; }

private:
    int total_;
    Array reasons_;
};

struct Earnings {
    Earning experience, gold;
};

int ComposerLevel(const Player& player, int64_t composer);

/// Works out what a finished play earns, and credits it.
Earnings PayFor(Player& player, const Pattern& pattern, const Performance& performance, const Score& score);

}  // namespace Server
