/*
 * Reads the recorder's figures of a running play, compares them with the stage's mission and
 * writes the outcome to the mission panel. One function yields the current value for three uses:
 * display, comparison during the play, and the final verdict. The score bonuses are worked out
 * once, at construction, and enter only the final figure. ShowMissions sets the panel up, and
 * UpdateMissionState can then be called again as the figures change.
 */
#include "flow/ingame/play_mission.h"

#include "content/settings/locale.h"
#include "flow/ingame/composer_stat.h"
#include "flow/ingame/piano_bonus.h"
#include "play/hud/game_mission.h"
#include "play/recorder/game_recorder.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;

using View::Content::Ingame::Play::Unit::GameMission;
using MissionType = Stage::MissionType;

PlayMission::PlayMission(PlayHelper::GamePlayer& player, Engine::Shared<Stage> stage)
    : player_(player), stage_(std::move(stage)) {
    CalculateScoreBonuses();
}

void PlayMission::CalculateScoreBonuses() {
    const auto music = stage_->GetMusic(0);
    // Taken from the stage's first piece alone; without one the share is 0. Neither bonus is
    // worked out again, so a later change of stats or piano does not reach this play.
    composerStatBonus_ = music ? Game::ComposerStatBonusRate() * MyComposerStat(music->GetComposer()) : 0;
    totalPianoBonus_ =
        static_cast<uint32_t>(PianoBonus(stage_->GetPiano(0), Model::Domain::Type::AdvantageType::ScoreBonus));
}

void PlayMission::ShowMissions() {
    if (Game::Mode() != GameModeType::TourPlay || !stage_->HasMission()) return HideMission();

    ShowMission(stage_->GetMission()->Type(), stage_->GetMission()->Value());
    UpdateMissionState();
}

void PlayMission::ShowMission(MissionType type, int value) {
    const auto panel = player_->Mission();
    // Fade and Speed missions count as met from the start and have no number to reach, so they end
    // here, and ToMissionTitle needs no title for them.
    if (!panel || GetMissionOperator(type) == MissionOperator::AutoClear) return HideMission();

    panel->Switch(true);
    panel->SetTitleLabel(ToMissionTitle(type));
    panel->SetTargetLabel(Locale::Get(LocaleCode::TOUR_INGAME_GOAL, "TARGET_"));
    panel->SetCurrentLabel(Locale::Get(LocaleCode::TOUR_INGAME_MY, "CURRENT_"));

    if (type == MissionType::Accuracy) {
        panel->SetLayout(GameMission::Layout::Percent);
        // A target of 57 becomes a rate of 0.57, the same scale as the current rate in
        // UpdateMissionState.
        panel->SetTargetRate(value * 0.01);
    } else {
        panel->SetLayout(GameMission::Layout::Number);
        // A negative value would wrap round in the unsigned type: -1 would ask for 4294967295.
        panel->SetTargetNumber(static_cast<uint32_t>(std::max(value, 0)));
    }
}

void PlayMission::HideMission() {
    if (const auto panel = player_->Mission()) panel->Switch(false);
}

void PlayMission::UpdateMissionState() {
    const auto& mission = stage_->GetMission();
    const auto panel = player_->Mission();
    if (!mission || !panel) return;

    const double shown = GetCurrentMissionValue(MissionValueTarget::View);
    if (mission->Type() == MissionType::Accuracy) {
        // An accuracy of 0.5712 arrives as 5712 and goes to the panel as 0.5712 again.
        panel->SetCurrentRate(shown * 0.0001);
    } else if (GetMissionOperator(mission->Type()) != MissionOperator::AutoClear) {
        panel->SetCurrentNumber(Engine::ToInt<uint32_t>(shown));
    }
    // The displayed value would not do here: an accuracy of 0.5 is 5000 there and would beat a
    // target of 57, while Calculate gives 50 and fails it.
    panel->SetIsSucceed(IsSucceedMission(*mission, GetCurrentMissionValue(MissionValueTarget::Calculate)));
}

double PlayMission::GetCurrentMissionValue(MissionValueTarget target) const {
    if (!stage_->HasMission()) return 0;

    const PlayHelper::GameRecorder& record = *player_->GetGameRecorder();
    switch (stage_->GetMission()->Type()) {
        case MissionType::Score:
            // The panel and the running comparison use the bare score, so a mission that looks
            // missed during the play can still be met in the end through the bonuses.
            if (target != MissionValueTarget::Real) return record.Score();
            return PlayHelper::GetTotalScore(record.Score(), composerStatBonus_, totalPianoBonus_);
        case MissionType::MaxCombo: return record.MaxCombo();
        case MissionType::Accuracy:
            // Rounding to float absorbs the product's error: 0.57 is 57, not just below it.
            return static_cast<float>(record.Accuracy() * (target == MissionValueTarget::View ? 10000 : 100));
        case MissionType::Fade: return static_cast<int>(player_->GetNoteVisibleOption());
        case MissionType::Speed: return player_->Speed();
        default: return 0;
    }
}

bool PlayMission::IsSucceedMissionFinal() const {
    return !stage_->HasMission() ||
           IsSucceedMission(*stage_->GetMission(), GetCurrentMissionValue(MissionValueTarget::Real));
}

PlayMission::MissionOperator PlayMission::GetMissionOperator(MissionType type) {
    const bool isMeasured =
        type == MissionType::Score || type == MissionType::MaxCombo || type == MissionType::Accuracy;
    return isMeasured ? MissionOperator::GreatorAndEqual : MissionOperator::AutoClear;
}

bool PlayMission::IsSucceedMission(const Stage::Mission& mission, double value) {
    // Reaching the value is enough: 57 meets a target of 57.
    return GetMissionOperator(mission.Type()) == MissionOperator::AutoClear || value >= mission.Value();
}

std::string PlayMission::ToMissionTitle(MissionType type) {
    switch (type) {
        case MissionType::Score: return Locale::Get(LocaleCode::TOUR_MISSION_TYPE_SCORES, "SCORE_");
        case MissionType::MaxCombo: return Locale::Get(LocaleCode::TOUR_MISSION_TYPE_COMBO, "MAXCOMBO_");
        case MissionType::Accuracy: return Locale::Get(LocaleCode::TOUR_MISSION_TYPE_ACCURACY, "ACCURACY_");
        default: return {};
    }
}

}  // namespace Program::Presents::Helper
