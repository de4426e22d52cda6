/*
 * Decides which tour stages a player has cleared and may play, and pays for clearing them. Two
 * rules apply: in an open pack below Master the stages are free to take in any order and each
 * needs its own record, while elsewhere they go in order and the furthest cleared one covers those
 * before it. IsPlayable and the payment in Clear both build on that distinction.
 */
#include "server/game/tour.h"

#include <algorithm>

#include "server/game/goods.h"

namespace Server {
namespace {

constexpr Difficulty BELOW_MASTER[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};

/// Where stages go in order, the client knows only the furthest one, and takes all before it as cleared.
bool CountsAsCleared(const Player& player, const Stage& stage) {
    // With stages 1 and 4 recorded, stage 2 is not cleared under this rule, but it is under the
    // one below.
    if (stage.difficulty != Difficulty::Master && IsPackOpen(player, stage.pack)) return HasCleared(player, stage);

    const Stage* last =
        player.catalogue.FindStage(LastClearedStage(player, stage.pack, stage.difficulty), stage.difficulty);
    // Without a last cleared stage, nothing counts as cleared.
    return last && stage.number <= last->number;
}

// True for the first stage of a list, which has none before it.
bool HasClearedAllBefore(const Player& player, const Stage& stage) {
    return std::ranges::all_of(player.catalogue.StagesOf(stage.pack, stage.difficulty), [&](const Stage& other) {
        return other.number >= stage.number || CountsAsCleared(player, other);
    });
}

bool HasClearedAllBelowMaster(const Player& player, int64_t pack) {
    return std::ranges::all_of(BELOW_MASTER, [&](Difficulty difficulty) {
        const auto stages = player.catalogue.StagesOf(pack, difficulty);
        // A difficulty without stages does not hold Master back. For the others the last stage is
        // tested, which in an ordered list covers the whole.
        return stages.empty() || CountsAsCleared(player, stages.back());
    });
}

void ClearOne(Player& player, const Stage& stage) {
    // Gold and diamonds are paid once. The test must come before the insert below, which would
    // make the stage count as cleared and so cancel its own payment. A stage covered by a later
    // one pays nothing either.
    if (!CountsAsCleared(player, stage)) {
        player.Credit(GOLD_ITEM, stage.gold);
        player.Credit(DIAMOND_ITEM, stage.diamonds);
    }
    if (stage.rewardPattern != 0) Unlock(player, stage.rewardPattern);
    if (stage.rewardPiano != 0) Grant(player, stage.rewardPiano, 1);

    // Clearing a stage again keeps the existing row.
    player.database.Run("INSERT OR IGNORE INTO clearedStages VALUES (?, ?, ?)",
                        {player.id, static_cast<int>(stage.difficulty), stage.code});
}

}  // namespace

bool IsPackOpen(const Player& player, int64_t pack) {
    return player.IsMember() || HasBoughtPack(player, pack);
}

bool HasBoughtPack(const Player& player, int64_t pack) {
    return player.database.Exists("SELECT 1 FROM packs WHERE owner = ? AND packId = ?", {player.id, pack});
}

// Returns the code of the last cleared stage in list order, or 0 for none. This relies on the
// catalogue listing stages by rising number, as do the uses of the list's last element.
int64_t LastClearedStage(const Player& player, int64_t pack, Difficulty difficulty) {
    int64_t last = 0;
    for (const Stage& stage : player.catalogue.StagesOf(pack, difficulty))
        if (HasCleared(player, stage)) last = stage.code;
    return last;
}

bool HasCleared(const Player& player, const Stage& stage) {
    return player.database.Exists("SELECT 1 FROM clearedStages WHERE owner = ? AND difficulty = ? AND stageId = ?",
                                  {player.id, static_cast<int>(stage.difficulty), stage.code});
}

bool IsPlayable(const Player& player, const Stage& stage) {
    const bool isMaster = stage.difficulty == Difficulty::Master;
    // An open pack lets the player start any stage below Master at once, but Master stages still
    // go in order.
    if (IsPackOpen(player, stage.pack)) return !isMaster || HasClearedAllBefore(player, stage);

    // The client leaves a list open once all of it is cleared, also after the membership that opened it.
    if (CountsAsCleared(player, player.catalogue.StagesOf(stage.pack, stage.difficulty).back())) return true;

    // Without membership or purchase, just the first pack can be played, in order, and its Master
    // stages wait for the three lower difficulties.
    return stage.pack == FIRST_PACK && HasClearedAllBefore(player, stage) &&
           (!isMaster || HasClearedAllBelowMaster(player, stage.pack));
}

void Clear(Player& player, const Stage& stage) {
    // Forms of a stage share its code and differ in difficulty. One play clears all those that its
    // difficulty covers, and each form pays its own reward.
    for (const Stage& form : player.catalogue.stages)
        if (form.code == stage.code && Covers(stage.difficulty, form.difficulty)) ClearOne(player, form);
}

}  // namespace Server
