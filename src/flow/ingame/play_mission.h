#pragma once

#include <string>

#include "content/stage/stage.h"
#include "flow/ingame/play_helper.h"

namespace Program::Presents::Helper {

/// Measures a play against its stage's mission, and keeps the mission panel up to date. The player must be open for
/// everything but construction.
class PlayMission {
public:
    using Stage = Model::Service::Content::Stage;

    enum class MissionValueTarget {
        View,       ///< As the panel shows it.
        Calculate,  ///< As it is compared during the play.
        Real,       ///< With the score's bonuses, for the final decision.
    };
    enum class MissionOperator { AutoClear, GreatorAndEqual, Less, Boolean };

    PlayMission(PlayHelper::GamePlayer& player, Engine::Shared<Stage> stage);

    /// The panel shows only in the tour, and only for a mission that has a number to reach.
    void ShowMissions();
    void UpdateMissionState();

    /// 0 without a mission.
    double GetCurrentMissionValue(MissionValueTarget target) const;
    /// True without a mission.
    bool IsSucceedMissionFinal() const;

    static MissionOperator GetMissionOperator(Stage::MissionType type);
    static bool IsSucceedMission(const Stage::Mission& mission, double value);
    static std::string ToMissionTitle(Stage::MissionType type);

private:
    void CalculateScoreBonuses();
    void ShowMission(Stage::MissionType type, int value);
    void HideMission();

    Engine::Ref<PlayHelper::GamePlayer> player_;
    Engine::Shared<Stage> stage_;
    double composerStatBonus_ = 0;  ///< A share of the score.
    uint32_t totalPianoBonus_ = 0;
};

}  // namespace Program::Presents::Helper
