/*
 * Measures the player's account and last play into one table of values by type, and judges
 * conditions against that table. All conditions share it through the singleton, and none reads the
 * live values. UpdateCurrentValues therefore has to run after a play or a change to the account
 * before IsDone and Progress can reflect it.
 */
#include "content/piano/achieve_condition.h"

#include <unordered_map>

#include "account/profile/account.h"
#include "content/game/game_result.h"
#include "content/music/music_status.h"
#include "content/piano/piano.h"

namespace Program::Model::Service::Content {

namespace {

// Without a loaded music status the player counts as having no stars.
int CountStars(PatternType type) {
    const auto status = Account::GetMyMusicStatus();
    return status ? status->QueryTotalStarCountByType(type) : 0;
}

int CountOwnNormalPianos() {
    // The grade filter is off, so the empty grade passed for it is not looked at.
    return Piano::QueryCount(/*checkOwn=*/true, true, /*checkGrade=*/false, {}, /*checkCategory=*/true,
                             Domain::Type::PianoCategoryType::Normal);
}

int SelectedPatternCode() {
    const auto pattern = Music::GetPatternAtMusicCode(Game::MusicCode(), Game::GetPatternType());
    // -1 stands for a song or type without a chart.
    return pattern ? static_cast<int>(pattern->Code()) : -1;
}

int LastMaxCombo() {
    const auto result = Game::StageResult();
    // A missing result and a negative combo both count as 0.
    return result ? std::max(0, static_cast<int>(result->maxCombo)) : 0;
}

}  // namespace

class AchieveCondition::_Singleton final : public ISingleton {
public:
    std::unordered_map<AchieveType, int> currentValues;
};

Engine::Shared<Core::ISingleton> AchieveCondition::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

void AchieveCondition::UpdateCurrentValues(int64_t /*packId*/) {
    // The whole table is replaced, so nothing from an earlier measurement stays behind. A type
    // that is not listed here reads as 0.
    Singleton().currentValues = {
        {AchieveType::StageClearCount, Account::ClearCount()},
        {AchieveType::NormalStarCount, CountStars(PatternType::Normal)},
        {AchieveType::HardStarCount, CountStars(PatternType::Hard)},
        {AchieveType::MasterStarCount, CountStars(PatternType::Master)},
        {AchieveType::EasyStarCount, CountStars(PatternType::Easy)},
        {AchieveType::NonSpecialPianoCount, CountOwnNormalPianos()},
        {AchieveType::ClearMusic, static_cast<int>(Game::MusicCode())},
        {AchieveType::ClearFade, static_cast<int>(Game::NoteVisibleOption())},
        {AchieveType::ClearSpeed, Game::Speed()},
        {AchieveType::ClearPattern, SelectedPatternCode()},
        {AchieveType::ClearCombo, LastMaxCombo()},
    };
}

std::optional<int> AchieveCondition::GetCurrentValue(AchieveType type) {
    const int* value = Engine::FindValue(Singleton().currentValues, type);
    // The fallback is what lets IsDone and Progress dereference the value unchecked. A condition
    // for 10 stars simply compares with 0 until the first measurement.
    return value ? *value : 0;
}

bool AchieveCondition::IsDone() const {
    return Ext::Calculator::Evaluation(oper_, targetValue_, *CurrentValue());
}

float AchieveCondition::Progress() const {
    return static_cast<float>(Ext::Calculator::Progress(oper_, targetValue_, *CurrentValue()));
}

}  // namespace Program::Model::Service::Content
