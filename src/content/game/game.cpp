/*
 * Gives static access to the state of a play, all of which lives in one _Singleton. The selection
 * and the options go through cached preferences: enumerations travel as ints, and some reads
 * replace a value that is out of range. The stage, the rankings, the boosts and the results are
 * plain members that a setter replaces and a getter hands out. Changing the selection leaves the
 * stage as it is until UpdateStage runs.
 */
#include "content/game/game.h"

#include <algorithm>

#include "content/game/game_state.h"
#include "platform/runtime/number_text.h"

namespace Program::Model::Service::Content {

using Engine::Shared;
using Ext::Quelt3D::CachedInteger;

namespace {

/// A damaged preference reads as its default.
template <class Choice>
Choice ReadChoice(const CachedInteger& option, Choice last) {
    // The check takes 0 to last as valid, so the enumerators must run without gaps and last must
    // be the highest. A new highest enumerator has to be named in the callers too, or it would
    // read as the default.
    const int stored = option.Value();
    return static_cast<Choice>(stored >= 0 && stored <= static_cast<int>(last) ? stored : option.DefaultValue());
}

/// The first read stores the step that a fresh installation starts with. One out of range reads as that step too.
int ReadStep(const CachedInteger& option, const Game::SyncData& range) {
    // Storing the default here means that a read can write the preference, which is why HasValue
    // is asked first.
    if (!option.HasValue()) option.SetValue(option.DefaultValue());
    const int step = option.Value();
    // A bad step is replaced and not clamped: with a range of -20 to 20, a stored 25 reads as the
    // default 0 and not as 20. The stored value stays as it was.
    return step >= range.minStep && step <= range.maxStep ? step : option.DefaultValue();
}

// With a range of -20 to 20, a step of 25 is stored as 20 and one of -30 as -20. Unlike
// std::clamp, this order of min and max is also defined when the configuration puts the minimum
// above the maximum; the minimum then wins.
void WriteStep(const CachedInteger& option, int step, const Game::SyncData& range) {
    option.SetValue(std::max(range.minStep, std::min(step, range.maxStep)));
}

}  // namespace

// Constructing the _Singleton reads the whole tuning, so the configuration has to be available
// before this runs.
Shared<Core::ISingleton> Game::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

// The number is cast without a range check. UpdateStage sets a null stage for one that names no
// mode.
GameModeType Game::Mode() {
    return static_cast<GameModeType>(Singleton().mode.Value());
}

void Game::SetMode(GameModeType mode) {
    Singleton().mode.SetValue(static_cast<int>(mode));
}

int Game::ComposerIndex() {
    return Singleton().composerIndex.Value();
}

void Game::SetComposerIndex(int index) {
    Singleton().composerIndex.SetValue(index);
}

int64_t Game::MusicCode() {
    return Singleton().musicCode.Value();
}

void Game::SetMusicCode(int64_t code) {
    Singleton().musicCode.SetValue(static_cast<int>(code));
}

int64_t Game::TourCode() {
    return Singleton().tourCode.Value();
}

void Game::SetTourCode(int64_t code) {
    Singleton().tourCode.SetValue(static_cast<int>(code));
}

PatternType Game::GetPatternType() {
    return ReadChoice(Singleton().patternType, PatternType::Master);
}

void Game::SetPatternType(PatternType type) {
    Singleton().patternType.SetValue(static_cast<int>(type));
}

std::optional<int64_t> Game::LastGameSessionId() {
    return Engine::TryParseNumber<int64_t>(Singleton().lastGameSessionId.Value());
}

// The integer preferences hold an int, so a 64-bit id such as 5000000000 goes through decimal text
// instead.
void Game::SetLastGameSessionId(std::optional<int64_t> id) {
    Singleton().lastGameSessionId.SetValue(id ? std::to_string(*id) : "");
}

int Game::Speed() {
    // The play indexes a table with it, so a damaged preference must not get through.
    const CachedInteger& speed = Singleton().speed;
    // There are five drop times, so 1 to 5 pass, while a stored 0 or 6 reads as the default 1.
    // SetSpeed stores what it gets, which leaves this as the place where the range is kept.
    return speed.Value() >= 1 && speed.Value() <= std::ssize(NoteDropTimes()) ? speed.Value() : speed.DefaultValue();
}

void Game::SetSpeed(int speed) {
    Singleton().speed.SetValue(speed);
}

// The number behind this choice is also what ScoreBonusResult measures for its Fade bonus, so
// renumbering the enumerators would change bonuses as well as stored preferences.
NoteVisibleType Game::NoteVisibleOption() {
    return ReadChoice(Singleton().noteVisibleOption, NoteVisibleType::Blind);
}

void Game::SetNoteVisibleOption(NoteVisibleType option) {
    Singleton().noteVisibleOption.SetValue(static_cast<int>(option));
}

int Game::ScreenSizeOption() {
    return Singleton().screenSizeOption.Value();
}

void Game::SetScreenSizeOption(int option) {
    Singleton().screenSizeOption.SetValue(option);
}

// The range comes from the configuration, so a step that was valid in one run can lie outside it
// in a later one.
int Game::TouchSyncOption() {
    return ReadStep(Singleton().touchSyncOption, TouchSyncData());
}

void Game::SetTouchSyncOption(int option) {
    WriteStep(Singleton().touchSyncOption, option, TouchSyncData());
}

int Game::MusicSyncOption() {
    return ReadStep(Singleton().musicSyncOption, MusicSyncData());
}

void Game::SetMusicSyncOption(int option) {
    WriteStep(Singleton().musicSyncOption, option, MusicSyncData());
}

Shared<Stage> Game::GetStage() {
    return Singleton().stage;
}

// The reference leads into the singleton. SetExtraMusicDatas replaces the elements behind it, so
// references to single elements must not be kept across that call.
const std::vector<Game::ExtraMusicData>& Game::ExtraMusicDatas() {
    return Singleton().extraMusicDatas;
}

void Game::SetExtraMusicDatas(std::vector<ExtraMusicData> datas) {
    Singleton().extraMusicDatas = std::move(datas);
}

Shared<RankingGroup> Game::ShortRankingGroup() {
    return Singleton().shortRankingGroup;
}

void Game::SetShortRankingGroup(Shared<RankingGroup> group) {
    Singleton().shortRankingGroup = std::move(group);
}

Shared<RankingGroup> Game::GetRankingGroup() {
    return Singleton().rankingGroup;
}

void Game::SetRankingGroup(Shared<RankingGroup> group) {
    Singleton().rankingGroup = std::move(group);
}

int Game::Shield() {
    return Singleton().shield;
}

// Shield and energy are plain members and not preferences. ClearAllResult leaves them alone, so
// they hold until they are set again.
void Game::SetShield(int shield) {
    Singleton().shield = shield;
}

int Game::IncreaseEnergy() {
    return Singleton().increaseEnergy;
}

void Game::SetIncreaseEnergy(int percent) {
    Singleton().increaseEnergy = percent;
}

const std::string& Game::SyncSeqUri() {
    return Singleton().syncSeqUri;
}

const std::string& Game::SyncAudioUri() {
    return Singleton().syncAudioUri;
}

void Game::SetSyncIngameInfo(std::string seqUri, std::string audioUri) {
    Singleton().syncSeqUri = std::move(seqUri);
    Singleton().syncAudioUri = std::move(audioUri);
}

Shared<Game::PrevResult> Game::StagePrevResult() {
    return Singleton().stagePrevResult;
}

void Game::SetStagePrevResult(Shared<PrevResult> result) {
    Singleton().stagePrevResult = std::move(result);
}

// Callers share the one object, so completing it with ApplyServerSideData shows to everyone who
// holds it.
Shared<Game::Result> Game::StageResult() {
    return Singleton().stageResult;
}

void Game::SetStageResult(Shared<Result> result) {
    Singleton().stageResult = std::move(result);
}

Shared<Game::ExpResult> Game::StageExpResult() {
    return Singleton().stageExpResult;
}

void Game::SetStageExpResult(Shared<ExpResult> result) {
    Singleton().stageExpResult = std::move(result);
}

Shared<Game::GoldResult> Game::StageGoldResult() {
    return Singleton().stageGoldResult;
}

void Game::SetStageGoldResult(Shared<GoldResult> result) {
    Singleton().stageGoldResult = std::move(result);
}

Shared<Game::ScoreBonusResult> Game::StageScoreBonusResult() {
    return Singleton().stageScoreBonusResult;
}

void Game::SetStageScoreBonusResult(Shared<ScoreBonusResult> result) {
    Singleton().stageScoreBonusResult = std::move(result);
}

// Only the singleton's own references are dropped; a caller that still holds a result keeps it
// alive. UpdateBestRecordWithStageResult dereferences the stage result, so a new one must be set
// before it is called again.
void Game::ClearAllResult() {
    SetStagePrevResult(nullptr);
    SetStageResult(nullptr);
    SetStageExpResult(nullptr);
    SetStageGoldResult(nullptr);
}

}  // namespace Program::Model::Service::Content
