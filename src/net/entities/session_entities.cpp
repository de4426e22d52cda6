/*
 * Maps play sessions to JSON and derives figures that have no field of their own. Binding climbs
 * from the most derived session to its base, so league and tour plays add only their extras to
 * those of a single game. Resource breakdowns come in under one key and are shown under another,
 * with an object built in between.
 */
#include "net/entities/session_entities.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Entity {

namespace {

/// Reads a breakdown from `key`, in the server's form, and shows it in logs under `shownKey`.
void AddBreakdown(Engine::JsonTable& table, std::string_view key, std::string_view shownKey,
                  Engine::Shared<ResourceContext>& breakdown) {
    // The lambdas hold a reference to the caller's member, so the table must not be used after the
    // entity is gone. An empty raw value sets the pointer to null, which also drops a breakdown
    // read earlier.
    table.Setter<std::optional<ResourceContext::Raw>>(
        key, [&breakdown](const auto& raw) { breakdown = raw ? Engine::MakeShared<ResourceContext>(*raw) : nullptr; });
    table.Getter(shownKey, [&breakdown] { return breakdown; });
}

}  // namespace

void SessionPlay::JsonFields(Engine::JsonTable& table) {
    IdentifiableEntity::JsonFields(table);
    table("owner", owner);
    table("status", status);
    table("exp", exp);
    table("takeGold", takeGold);
    table("pianoScore", pianoScore);
    table("maxCombo", maxCombo);
    table("speed", speed);
    table("startAt", startAt);
    table("endAt", endAt);
    AddBreakdown(table, "expContext", "expContextManaged", expContextManaged);
    AddBreakdown(table, "goldContext", "goldContextManaged", goldContextManaged);
}

void SessionSingleGame::JsonFields(Engine::JsonTable& table) {
    SessionPlay::JsonFields(table);
    table("patternId", patternId);
    table("score", score);
    table("statScore", statScore);
    table("miss", miss);
    table("tier1", tier1);
    table("tier2", tier2);
    table("tier3", tier3);
    table("tier4", tier4);
    table("accuracy", accuracy);
    table("star", star);
}

// Computed from the getters: a score of 1000 with 150 from the stat and 50 from the piano gives
// 800. Absent parts count as 0, so a lone score comes back unchanged.
int SessionSingleGame::GetBasicScore(int step) const {
    // Widened, because the three numbers come from outside.
    return static_cast<int>(int64_t{GetScore(step)} - GetStatScore(step) - GetPianoScore(step));
}

int SessionSingleGame::GetJudgeCount(Type::JudgementType tier, int /*step*/) const {
    switch (tier) {
        case Type::JudgementType::Miss: return miss.value_or(0);
        case Type::JudgementType::Tier1: return tier1.value_or(0);
        case Type::JudgementType::Tier2: return tier2.value_or(0);
        case Type::JudgementType::Tier3: return tier3.value_or(0);
        case Type::JudgementType::Tier4: return tier4.value_or(0);
    }
    // Reached only by a value outside the cases above.
    return 0;
}

void SessionLeague::JsonFields(Engine::JsonTable& table) {
    SessionSingleGame::JsonFields(table);
    table("bonusScore", bonusScore);
}

void SessionTour::JsonFields(Engine::JsonTable& table) {
    SessionSingleGame::JsonFields(table);
    table("type", type);
    table("stageId", stageId);
    table("selectPatternId", selectPatternId);
    table("isGameOver", isGameOver);
}

}  // namespace Program::Model::Domain::Entity
