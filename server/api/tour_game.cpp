/*
 * Runs the tour: starting and finishing its stages, selling its packs, and reporting progress and
 * rankings. A start stores the stage in the session's programme, and the completion finds the
 * stage again from that programme rather than from the request. Stages and prices come from the
 * catalogue, while purchases and records belong to the player.
 */
#include "server/api/play_parameters.h"
#include "server/game/goods.h"
#include "server/game/ranking.h"
#include "server/game/tour.h"

namespace Server {
namespace {

/// The tour numbers its difficulties in an order of its own.
constexpr std::array TOUR_TYPES = {Difficulty::Normal, Difficulty::Hard, Difficulty::Master, Difficulty::Easy};

Object Describe(const Stage& stage, bool isGameOver) {
    // The position in the table is the number sent, so Hard becomes 1 and Easy 3. Start reads the
    // same table the other way round.
    return {
        {"type", std::ranges::find(TOUR_TYPES, stage.difficulty) - TOUR_TYPES.begin()},
        {"stageId", stage.code},
        {"selectPatternId", stage.pattern},
        {"isGameOver", isGameOver},
    };
}

Value Start(Call& call) {
    Player& player = call.Caller();
    // The allowed range ends at the table's last index, so 2 selects Master.
    const Stage* stage = player.catalogue.FindStage(call.Id(1), TOUR_TYPES[call.Int(0, 0, TOUR_TYPES.size() - 1)]);
    Require(stage && IsPlayable(player, *stage), Code::LockedStage);

    // The stage's code goes in as the venue, and Complete needs it together with the difficulty to
    // find the stage again.
    const Programme programme{Mode::Tour, player.catalogue.patterns.at(stage->pattern), stage->difficulty, stage->code};
    return StartSession(player, programme, ReadAids(call, 2)) + Describe(*stage, false);
}

Value Complete(Call& call) {
    Player& player = call.Caller();
    const Performance performance = ReadPerformance(call);
    const bool reportsFailure = call.Flag(9);

    return CompleteSession(player, Mode::Tour, call.Id(0), performance, [&](const Programme& programme, Score& score) {
        const Stage* stage = player.catalogue.FindStage(programme.venue, programme.difficulty);
        Require(stage != nullptr, Code::InvalidSession);
        // The record is kept ahead of the check below, so a play that fails the stage still counts
        // for it.
        KeepRecord(player, programme, performance, score);

        // A failure reported by the client rules out a clear even when the performance meets the
        // stage's demands.
        const bool cleared = !reportsFailure && Meets(*stage, performance, score);
        if (cleared) Clear(player, *stage);
        return Describe(*stage, !cleared);
    });
}

/// A repeated request is not charged, and gets the receipts again.
Value UnlockPack(Call& call) {
    Player& player = call.Caller();
    const int64_t pack = call.Id(0);
    const int price = Lookup(player.catalogue.packPrices, pack, Code::NoPack);
    // Payment and the row that proves it belong together: the row is what spares a repeated
    // request the price.
    if (!HasBoughtPack(player, pack)) {
        player.Pay(DIAMOND_ITEM, price);
        player.database.Run("INSERT INTO packs VALUES (?, ?)", {player.id, pack});
    }

    std::vector<Receipt> receipts;
    // This also runs for a pack bought earlier. Unlock ignores patterns that are already owned, so
    // a repeat changes no ownership and just rebuilds the receipts.
    for (const auto& [code, pattern] : player.catalogue.patterns) {
        if (player.catalogue.PackOf(pattern) != pack) continue;
        Unlock(player, code);
        receipts.push_back({code, 1, "unlockTourPack"});
    }
    call.world.PushReceipts(receipts);
    return {};
}

Value StatusOf(const Player& player, int64_t pack) {
    return Object{
        {"owner", player.id},
        {"packId", pack},
        {"unlocked", IsPackOpen(player, pack)},
        {"easyLastStage", LastClearedStage(player, pack, Difficulty::Easy)},
        {"normalLastStage", LastClearedStage(player, pack, Difficulty::Normal)},
        {"hardLastStage", LastClearedStage(player, pack, Difficulty::Hard)},
        {"masterLastStage", LastClearedStage(player, pack, Difficulty::Master)},
    };
}

Value GetStatus(Call& call) {
    const Player& player = call.Caller();
    Array statuses;
    // The first pack is added by hand, ahead of the packs that have a price.
    statuses.push_back(StatusOf(player, FIRST_PACK));
    for (const auto& [pack, price] : player.catalogue.packPrices) statuses.push_back(StatusOf(player, pack));
    return statuses;
}

/// Master is asked for as Hard with a flag.
Ranking ReadRanking(Call& call) {
    std::vector<int64_t> patterns;
    for (const Stage& stage : call.world.catalogue.StagesOf(call.Id(0), call.Choice(1, Difficulty::Easy)))
        patterns.push_back(stage.pattern);
    // A pack without stages at this difficulty gives no patterns, and is refused rather than
    // ranked as an empty list.
    Require(!patterns.empty(), Code::NoPack);
    return Ranking(call.world, patterns, call.Flag(2));
}

Value GetRanking(Call& call) {
    return ReadRanking(call).Page(ReadFirstIndex(call, 3), {{"patternType", call.Id(1)}});
}

Value GetMyRank(Call& call) {
    return ReadRanking(call).PlaceOf(call.Caller().id);
}

}  // namespace

// The number beside each name is its parameter count, which is part of the route's key. It must
// match the indices read above: Complete's failure flag, at index 9, is the last of ten.
Routes TourGameRoutes() {
    return {
        {"start", 4, Start},         {"complete", 10, Complete},    {"unlockPack", 1, UnlockPack},
        {"getStatus", 0, GetStatus}, {"getRanking", 4, GetRanking}, {"getMyRank", 3, GetMyRank},
    };
}

}  // namespace Server
