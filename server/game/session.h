#pragma once

#include <functional>

#include "server/game/player.h"
#include "server/game/scoring.h"

namespace Server {

enum class Mode { Collection, Tour, League };

/// What a play is of.
struct Programme {
    Mode mode;
    const Pattern& pattern;
    Difficulty difficulty;
    int64_t venue = 0;  ///< The stage of a tour play, the season of a league play.
};

/// The shields and energy that a play is started with.
struct Aids {
    std::vector<int64_t> productsToBuy, itemsToUse;
};

/// Charges the ticket and the aids, and opens a session. Returns the members of its entity.
Object StartSession(Player& player, const Programme& programme, const Aids& aids);

/// A mode's own part in a completion: it may add to the score, and returns its own members of the entity.
using Settlement = std::function<Object(const Programme&, Score&)>;

/// Scores and credits a play and returns its entity. For a session that is already complete it changes nothing, and
/// gives the first answer again with its pushes.
Value CompleteSession(Player& player, Mode mode, int64_t session, const Performance& performance,
                      const Settlement& settle);

/// The entity of the player's completed session; null when there is none of that id.
Value CompletedSession(const Player& player, int64_t session);

/// Keeps the best of each figure in the record of a collection or tour play.
void KeepRecord(Player& player, const Programme& programme, const Performance& performance, const Score& score);

}  // namespace Server
