/*
 * Holds the outcome of a play and merges the server's answer into it. ApplyServerSideData first
 * brings the per-step lists to the right length, then overwrites the scores and fills in only
 * those judgements that are absent, and last takes the figures for the whole play. Negative
 * numbers from the server become 0 on their way into the unsigned fields. The counting methods
 * dereference every step's judgements, so they need lists without null entries.
 */
#include "content/game/game_result.h"

#include <algorithm>
#include <string>

#include "foundation/system/ignore_errors.h"
#include "net/entities/session_entities.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

using Domain::Entity::SessionPlay;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// Passed where the session's getters take a step. Steps count from 0, so it cannot be mistaken for
// one.
constexpr int WHOLE_PLAY = -1;

// Without the max, a -1 would turn into 4294967295 in the cast.
uint32_t NotNegative(int value) {
    return static_cast<uint32_t>(std::max(0, value));
}

/// Entries for another number of steps say nothing about these, and are all dropped.
template <class T>
void FitToSteps(std::vector<Shared<T>>& entries, int stepCount) {
    // Three entries for a play of one step become a single null entry, which the caller then
    // fills. When the number matches, the entries are kept, and with them the judgements recorded
    // during the play.
    if (std::ssize(entries) != stepCount) entries.assign(NotNegative(stepCount), nullptr);
}

void TakeScore(Game::ScoreResult& score, const SessionPlay& session, int step) {
    score.basicScore = NotNegative(session.GetBasicScore(step));
    score.composerScore = NotNegative(session.GetStatScore(step));
    // An answer without this figure leaves the earlier one in place.
    if (session.HasComposerStat()) score.composerStat = NotNegative(session.GetComposerStat(step));
}

/// The server knows only counts, so the notes come sorted by judgement.
Shared<Game::JudgeResult> JudgesOf(const SessionPlay& session, int step) {
    auto result = MakeShared<Game::JudgeResult>();
    for (size_t tier = 0; tier < result->judgeCounts.size(); ++tier) {
        const auto judgement = static_cast<JudgementType>(tier);
        result->judgeCounts[tier] = NotNegative(session.GetJudgeCount(judgement, step));
        // Counts of 1, 0, 0, 2 and 5 give one entry of tier 0, two of tier 3 and five of tier 4.
        // That makes 8 entries, so GetAllJudgeCounts agrees with the sum of the counts.
        result->judgements.insert(result->judgements.end(), result->judgeCounts[tier], judgement);
    }
    return result;
}

}  // namespace

void Game::ScoreResult::JsonFields(Engine::JsonTable& table) {
    table("BasicScore", basicScore)("ComposerScore", composerScore)("ComposerStat", composerStat);
}

std::string Game::ScoreResult::ToString() const {
    return IgnoreErrors::ToString(*this);
}

void Game::JudgeResult::JsonFields(Engine::JsonTable& table) {
    table.Getter("JudgeCounts", [this] { return judgeCounts; })("Judgements", judgements);
}

std::string Game::JudgeResult::ToString() const {
    return IgnoreErrors::ToString(*this);
}

void Game::PrevResult::JsonFields(Engine::JsonTable& table) {
    table("TotalScore", totalScore)("MaxCombo", maxCombo)("Accuracy", accuracy)("Star", star);
}

std::string Game::PrevResult::ToString() const {
    return IgnoreErrors::ToString(*this);
}

// An accuracy of 0.98765 is written as "98.77%", and std::stod stops at the percent sign and
// returns 98.77.
double Game::Result::ShownAccuracy100() const {
    // Through the same decimal digits that those texts are written from, since the binary product of accuracy and 100
    // can fall on either side of a half.
    return std::stod(Engine::ToText(accuracy, "0.00%"));
}

uint32_t Game::Result::GetTotalJudgeCount() const {
    uint32_t total = 0;
    for (const auto& step : judges) total += step->GetAllJudgeCounts();
    return total;
}

// Adds up judgeCounts, whereas GetTotalJudgeCount goes by the length of the judgement lists, so
// whoever fills a JudgeResult must keep the two in step. The at() throws for a judgement beyond
// the last tier.
uint32_t Game::Result::GetJudgeCountByType(JudgementType judge) const {
    uint32_t total = 0;
    for (const auto& step : judges) total += step->judgeCounts.at(static_cast<size_t>(judge));
    return total;
}

void Game::Result::ApplyServerSideData(const SessionPlay& sessionComplete, int stepCount) {
    // Both lists must have stepCount entries before the loop below indexes them.
    FitToSteps(scores, stepCount);
    FitToSteps(judges, stepCount);

    for (int step = 0; step < stepCount; ++step) {
        // An existing score object is updated in place, so others who hold it see the new figures.
        if (!scores[step]) scores[step] = MakeShared<ScoreResult>();
        TakeScore(*scores[step], sessionComplete, step);

        if (!judges[step]) judges[step] = JudgesOf(sessionComplete, step);
    }

    pianoScore = NotNegative(sessionComplete.GetPianoScore(WHOLE_PLAY));
    // This is the one place that sets the total, so TotalScore must not be used for records before
    // this method has run.
    totalScore_ = NotNegative(sessionComplete.GetScore(WHOLE_PLAY));
    accuracy = sessionComplete.GetAccuracy(WHOLE_PLAY);
    // An answer of 0 stars counts as 1. When the answer has no star count, the play's own stays,
    // and the same goes for the combo below.
    if (sessionComplete.HasStarCount()) star = std::max(1, sessionComplete.GetStarCount(WHOLE_PLAY));
    if (sessionComplete.maxCombo) maxCombo = NotNegative(*sessionComplete.maxCombo);
}

void Game::Result::JsonFields(Engine::JsonTable& table) {
    table("NewGame", newGame)("Scores", scores)("PianoScore", pianoScore)("TotalScore", totalScore_);
    table("Judges", judges)("Accuracy", accuracy)("Star", star)("MaxCombo", maxCombo);
    table("SucceedBasicCount", succeedBasicCount)("SucceedChainCount", succeedChainCount);
    table("SucceedLongCount", succeedLongCount)("IsClear", isCleared)("ClearPatternList", clearPatternList);
    table("MissionResultValue", missionResultValue)("SeasonOff", seasonOff);
}

std::string Game::Result::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Service::Content
