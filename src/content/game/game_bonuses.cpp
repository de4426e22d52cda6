/*
 * Turns the server's answer about a finished play into the amounts and explaining lines that
 * screens can show. Experience and gold share one path, which copies the total and words each part
 * of the breakdown through a function chosen by the caller. League points take another: the answer
 * brings only a total, so the parts are worked out again from the current stage, options and stage
 * result held by Game. That state must therefore still belong to the same play.
 */
#include "content/game/game_bonuses.h"

#include <cmath>

#include "content/game/game_result.h"
#include "content/game/score_bonus.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "content/stage/stage.h"
#include "foundation/system/ignore_errors.h"
#include "net/entities/session_entities.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

using Domain::Entity::ResourceContext;
using Domain::Entity::SessionPlay;
using Engine::Shared;

namespace {

/// Over the steps of the current stage, rounded up.
int AverageDifficulty() {
    const auto stage = Game::GetStage();
    // This also keeps the division below from running with no steps.
    if (!stage || stage->StepCount() == 0) return 0;

    double sum = 0;
    for (int step = 0; step < stage->StepCount(); ++step) {
        // A step without a pattern adds nothing to the sum but still counts in the divisor.
        if (const auto pattern = stage->GetPattern(step)) sum += pattern->Difficult();
    }
    // Difficulties of 7, 8 and 8 give 23 / 3 = 7.67, which becomes 8.
    return static_cast<int>(std::ceil(sum / stage->StepCount()));
}

std::string PlainReason(int64_t textId) {
    return Locale::Get(textId, "BONUS");
}

// Only the difficulty text has a placeholder to fill: "{0} BONUS" with an average of 8 becomes "8
// BONUS".
std::string ExpReason(int64_t textId) {
    if (textId != LocaleCode::REWARD_EXPERIENCE_DIFFICULTY_TEXT) return PlainReason(textId);
    return Engine::Format(Locale::Get(textId, "{0} BONUS"), AverageDifficulty());
}

PlayEarnings Earnings(std::optional<int> total, const Shared<ResourceContext>& breakdown,
                      std::string (*reasonOf)(int64_t textId)) {
    // The total is taken as sent and not summed from the lines, so leaving out a line below does
    // not change it.
    PlayEarnings earnings{.total = total.value_or(0)};
    if (!breakdown) return earnings;

    for (const auto& [textId, value] : breakdown->elems) {
        if (value != 0) earnings.bonuses.push_back({.reason = reasonOf(textId), .value = static_cast<int>(value)});
    }
    return earnings;
}

/// What the current play achieved, in the unit of each type's thresholds.
std::map<ScoreBonusType, double> MeasurePlay() {
    // The result, the stage and its first pattern are all dereferenced, so each must exist.
    // Difficulty comes from the first step alone, unlike AverageDifficulty, and accuracy is in
    // percent, so 0.97 is measured as 97.
    const auto result = Game::StageResult();
    return {
        {ScoreBonusType::Accuracy, result->Accuracy100()},
        {ScoreBonusType::AllCombo, result->GetJudgeCountByType(JudgementType::Miss) == 0 ? 1 : 0},
        {ScoreBonusType::PatternType, Game::GetStage()->GetPattern(0)->Difficult()},
        {ScoreBonusType::Fade, static_cast<int>(Game::NoteVisibleOption())},
        {ScoreBonusType::Speed, Game::Speed()},
    };
}

}  // namespace

void PlayEarnings::Bonus::JsonFields(Engine::JsonTable& table) {
    table("reason", reason)("value", value);
}

void PlayEarnings::JsonFields(Engine::JsonTable& table) {
    table("total", total)("bonuses", bonuses);
}

std::string PlayEarnings::ToString() const {
    return IgnoreErrors::ToString(*this);
}

Game::ExpResult::ExpResult(const SessionPlay& session)
    : PlayEarnings(Earnings(session.exp, session.expContextManaged, &ExpReason)) {}

Game::GoldResult::GoldResult(const SessionPlay& session)
    : PlayEarnings(Earnings(session.takeGold, session.goldContextManaged, &PlainReason)) {}

Game::ScoreBonusResult::ScoreBonusResult(const Domain::Entity::SessionLeague& session)
    : total(session.bonusScore.value_or(0)) {
    // Returning here leaves the table empty and skips MeasurePlay, so without bonus points neither
    // a stage nor a result is needed.
    if (total <= 0) return;

    for (const auto& [type, measured] : MeasurePlay()) bonuses[type] = {ScoreBonus::GetScoreBonusValue(type, measured)};
}

// Returns a copy, which stays valid after this result has been replaced.
Game::ScoreBonusResult::Bonus Game::ScoreBonusResult::GetBonus(ScoreBonusType type) const {
    const Bonus* bonus = Engine::FindValue(bonuses, type);
    return bonus ? *bonus : Bonus();
}

void Game::ScoreBonusResult::Bonus::JsonFields(Engine::JsonTable& table) {
    table("value", value);
}

void Game::ScoreBonusResult::JsonFields(Engine::JsonTable& table) {
    table("total", total)("bonuses", bonuses);
}

std::string Game::ScoreBonusResult::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Service::Content
