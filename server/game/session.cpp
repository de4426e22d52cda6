/*
 * Runs a play from payment to reward. StartSession charges the player and inserts a row that fixes
 * mode, pattern, difficulty, venue and piano. CompleteSession reads that row back, scores the
 * play, lets the mode settle its part, pays the earnings and stores the answer in the row. A
 * stored result is what marks a session as complete, so a repeated completion is answered from it
 * and pays nothing more.
 */
#include "server/game/session.h"

#include "server/game/earnings.h"
#include "server/game/goods.h"
#include "server/game/pianos.h"
#include "server/game/tour.h"

namespace Server {
namespace {

constexpr size_t AID_SLOTS = 2;

// These numbers go out as the entity's status: 0 for started, 1 for completed.
enum SessionStatus { Started, Completed };

// A member or an owner of the pattern's pack plays without a ticket, but still pays for the aids.
void Charge(Player& player, const Pattern& pattern, const Aids& aids) {
    // Bought and used aids share the two slots, and are counted before anything is charged.
    Require(aids.productsToBuy.size() + aids.itemsToUse.size() <= AID_SLOTS);

    const bool isFree = player.IsMember() || HasBoughtPack(player, player.catalogue.PackOf(pattern));
    if (!isFree) player.Pay(TICKET_ITEM, 1);

    for (const int64_t code : aids.productsToBuy) {
        const Product& product = ProductOnSale(player.world, player.catalogue.playProducts, code);
        player.Pay(product.currency, product.price);
    }
    for (const int64_t item : aids.itemsToUse) UseItem(player, item);
}

// The owner is part of the search, so the id of another player's session finds nothing.
Value FindSession(const Player& player, int64_t session) {
    return player.database.Row("SELECT * FROM sessions WHERE objectId = ? AND owner = ?", {session, player.id});
}

Object Describe(const Value& row, SessionStatus status) {
    return {
        {"objectId", row["objectId"]}, {"owner", row["owner"]}, {"patternId", row["patternId"]},
        {"startAt", row["startAt"]},   {"status", int{status}},
    };
}

Object Describe(const Performance& performance) {
    const auto& [miss, tier1, tier2, tier3, tier4] = performance.judgements;
    return {
        {"miss", miss},
        {"tier1", tier1},
        {"tier2", tier2},
        {"tier3", tier3},
        {"tier4", tier4},
        {"maxCombo", performance.maxCombo},
        {"speed", performance.speed},
        {"fadeCondition", performance.fade},
    };
}

Object Describe(const Score& score) {
    return {
        {"score", score.Total()},
        {"statScore", score.composerPoints},
        {"pianoScore", score.pianoPoints},
        {"accuracy", score.accuracy},
        {"star", score.stars},
    };
}

Object Describe(const Earnings& earnings) {
    return {
        {"exp", earnings.experience.Total()},
        {"expContext", earnings.experience.Reasons()},
        {"takeGold", earnings.gold.Total()},
        {"goldContext", earnings.gold.Reasons()},
    };
}

// Expects a session that has no result yet: each call pays out and counts a clear, with no check
// of its own.
Value Finish(Player& player, const Value& row, const Performance& performance, const Settlement& settle) {
    const Pattern& pattern = Lookup(player.catalogue.patterns, row["patternId"].Integer(), Code::InvalidSession);
    Require(IsPossible(performance, pattern));

    // What was played comes from the stored row, not from the completion request.
    const Programme programme{static_cast<Mode>(row["mode"].Integer()), pattern,
                              static_cast<Difficulty>(row["difficulty"].Integer()), row["venue"].Integer()};
    // Not const, because the settlement may still raise it.
    Score score = Evaluate(performance, pattern, player.catalogue.settings, ComposerLevel(player, pattern.composer),
                           EquippedBonus(player, PianoBonus::Score));
    // Has to come after the evaluation, whose score it receives, and before the earnings and the
    // description, which would otherwise miss the points it adds.
    const Object ofMode = settle(programme, score);
    const Earnings earnings = PayFor(player, pattern, performance, score);
    player.database.Run("UPDATE users SET clearCount = clearCount + 1 WHERE objectId = ?", {player.id});

    return Describe(row, Completed) + Object{{"musicId", pattern.music}, {"endAt", player.world.now}} +
           Describe(performance) + Describe(score) + Describe(earnings) + ofMode;
}

}  // namespace

Object StartSession(Player& player, const Programme& programme, const Aids& aids) {
    Charge(player, programme.pattern, aids);
    // The returned row supplies the new session's id. The piano is noted at the start, and the
    // play statistics later credit the play to it.
    const Value row = player.database.Row(
        "INSERT INTO sessions (owner, mode, patternId, difficulty, venue, pianoId, startAt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING *",
        {player.id, static_cast<int>(programme.mode), programme.pattern.code, static_cast<int>(programme.difficulty),
         programme.venue, EquippedPiano(player)["pianoId"], player.world.now});
    return Describe(row, Started);
}

Value CompleteSession(Player& player, Mode mode, int64_t session, const Performance& performance,
                      const Settlement& settle) {
    const Value row = FindSession(player, session);
    Require(!row.IsNull(), Code::NoSession);
    // Checked before the repeat below, so one mode cannot fetch the answer of another mode's
    // session either.
    Require(row["mode"].Integer() == static_cast<int>(mode), Code::InvalidSession);

    // A client that lost the first answer may ask again. It gets the stored pushes along with the
    // stored entity, and Finish, which pays, is not reached.
    if (!row["result"].IsNull()) {
        player.world.pushes = Value::Parse(row["pushes"].Text()).value().Elements();
        return CompletedSession(player, session);
    }

    const Value result = Finish(player, row, performance, settle);
    // Runs after Finish, so that pushes queued by the settlement and the payments are stored too.
    // Without this row update a second request would pay again.
    player.database.Run("UPDATE sessions SET result = ?, pushes = ? WHERE objectId = ?",
                        {result.ToJson(), Value(player.world.pushes).ToJson(), session});
    return result;
}

Value CompletedSession(const Player& player, int64_t session) {
    // A result that does not parse gives a null value instead of an error.
    return Value::Parse(FindSession(player, session)["result"].Text()).value_or(Value());
}

// Each figure keeps its own maximum, so a record can combine several plays. After 900,000 points
// at accuracy 0.90, a play of 880,000 at 0.95 leaves 900,000 and 0.95.
void KeepRecord(Player& player, const Programme& programme, const Performance& performance, const Score& score) {
    // The date moves only with a strictly higher score, because rankings settle ties by it:
    // equalling one's best must not cost a place. The right-hand sides all see the old row, so the
    // order of the assignments does not matter.
    player.database.Run(
        "INSERT INTO records (owner, patternId, master, score, maxCombo, accuracy, star, allCombo, updatedAt) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET "
        "updatedAt = IIF(excluded.score > score, excluded.updatedAt, updatedAt), score = MAX(score, excluded.score), "
        "maxCombo = MAX(maxCombo, excluded.maxCombo), accuracy = MAX(accuracy, excluded.accuracy), "
        "star = MAX(star, excluded.star), allCombo = MAX(allCombo, excluded.allCombo)",
        {player.id, programme.pattern.code, programme.difficulty == Difficulty::Master, score.Total(),
         performance.maxCombo, score.accuracy, score.stars, performance.IsFullCombo(), player.world.now});
}

}  // namespace Server
