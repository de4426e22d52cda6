/*
 * Runs single plays of patterns the player has unlocked, and reports records, progress and
 * rankings. Start opens a session and Complete closes it by the id in its first parameter; the
 * checking and rewarding common to the modes is left to CompleteSession, which is handed a
 * callback for what is particular to this one. The ranking handlers share ReadRanking, so they
 * read the pattern and the flag alike.
 */
#include "server/api/play_parameters.h"
#include "server/game/goods.h"
#include "server/game/ranking.h"
#include "server/game/tour.h"

namespace Server {
namespace {

Value Start(Call& call) {
    Player& player = call.Caller();
    const Pattern& pattern = Lookup(player.catalogue.patterns, call.Id(0));
    Require(IsUnlocked(player, pattern.code), Code::LockedPattern);
    return StartSession(player, {Mode::Collection, pattern, pattern.difficulty}, ReadAids(call, 1));
}

Value Complete(Call& call) {
    Player& player = call.Caller();
    const Performance performance = ReadPerformance(call);
    // The callback keeps the record and adds no fields of its own to the result, hence the empty
    // object.
    return CompleteSession(player, Mode::Collection, call.Id(0), performance,
                           [&](const Programme& programme, Score& score) {
                               KeepRecord(player, programme, performance, score);
                               return Object();
                           });
}

Value GetStatus(Call& call) {
    return call.world.database.Rows("SELECT * FROM records WHERE owner = ?", {call.Caller().id});
}

/// A pattern counts as cleared when its tour stage is: that is how the client reads the progress in an open pack.
bool IsCleared(const Player& player, const Pattern& pattern) {
    // Both the code and the difficulty must match a stage. A pattern that no stage uses is
    // therefore never reported as cleared.
    return std::ranges::any_of(player.catalogue.stages, [&](const Stage& stage) {
        return stage.pattern == pattern.code && stage.difficulty == pattern.difficulty && HasCleared(player, stage);
    });
}

Value GetCollection(Call& call) {
    const Player& player = call.Caller();
    Array collection;
    for (const auto& [code, pattern] : player.catalogue.patterns)
        if (IsUnlocked(player, code))
            collection.push_back(
                Object{{"owner", player.id}, {"patternId", code}, {"clear", IsCleared(player, pattern)}});
    return collection;
}

Ranking ReadRanking(Call& call) {
    // Going through Lookup, not using the id as it comes, refuses a pattern that the catalogue
    // does not have.
    return Ranking(call.world, {Lookup(call.world.catalogue.patterns, call.Id(0)).code}, call.Flag(1));
}

Value GetRanking(Call& call) {
    return ReadRanking(call).Page(ReadFirstIndex(call, 2), {{"patternId", call.Id(0)}});
}

Value GetMyRank(Call& call) {
    return ReadRanking(call).PlaceOf(call.Caller().id);
}

}  // namespace

Routes CollectionGameRoutes() {
    return {
        {"start", 3, Start},           {"complete", 9, Complete},
        {"getStatus", 0, GetStatus},   {"getCollection", 0, GetCollection},
        {"getRanking", 3, GetRanking}, {"getMyRank", 2, GetMyRank},
    };
}

}  // namespace Server
