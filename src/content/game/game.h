#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/game/game_tuning.h"
#include "core/singleton/singleton.h"

namespace Ext::Quelt3D::UI {
class SpriteCache;
}

namespace Program::Model::Service::Content {

using Domain::Type::GameModeType;
using Domain::Type::NoteVisibleType;

class RankingGroup;
class Stage;

/// Everything that a play needs besides its chart: the tuning, what is played and how, and what came of it.
class Game : public Core::ContentsSingleton<Game>, public GameTuning {
public:
    class _Singleton;  // game_state.h
    static Engine::Shared<ISingleton> NewSingleton();

    // game_result.h
    class Result;
    struct ScoreResult;
    struct JudgeResult;
    struct PrevResult;

    // game_bonuses.h
    struct ExpResult;
    struct GoldResult;
    struct ScoreBonusResult;

    /// What the screens show beside one step of the stage.
    struct ExtraMusicData {
        Engine::Shared<Ext::Quelt3D::UI::SpriteCache> composerSprite;  ///< The large picture.
    };

    // The selection, which is kept between runs. Codes are stored in 32 bits, and are -1 at first.

    static GameModeType Mode();
    static void SetMode(GameModeType mode);
    static int ComposerIndex();
    static void SetComposerIndex(int index);
    static int64_t MusicCode();
    static void SetMusicCode(int64_t code);
    static int64_t TourCode();
    static void SetTourCode(int64_t code);
    static PatternType GetPatternType();
    static void SetPatternType(PatternType type);

    /// Of the last session that the server started.
    static std::optional<int64_t> LastGameSessionId();
    static void SetLastGameSessionId(std::optional<int64_t> id);

    // The options, which are kept too.

    /// 1..5.
    static int Speed();
    static void SetSpeed(int speed);
    static NoteVisibleType NoteVisibleOption();
    static void SetNoteVisibleOption(NoteVisibleType option);
    /// Which reduced size the play screen has; -1 for the full one.
    static int ScreenSizeOption();
    static void SetScreenSizeOption(int option);

    /// The chosen steps, clamped to their SyncData when set.
    static int TouchSyncOption();
    static void SetTouchSyncOption(int option);
    static int MusicSyncOption();
    static void SetMusicSyncOption(int option);
    /// The same in seconds.
    static double TouchSyncValue() { return CalcTouchSyncValue(TouchSyncOption()); }
    static double MusicSyncValue() { return CalcMusicSyncValue(MusicSyncOption()); }

    // The current play. All of it is null, empty or 0 when the service opens.

    static Engine::Shared<Stage> GetStage();
    /// Builds the stage of the selection.
    static void UpdateStage();

    /// One for each step of the stage.
    static const std::vector<ExtraMusicData>& ExtraMusicDatas();
    static void SetExtraMusicDatas(std::vector<ExtraMusicData> datas);

    static Engine::Shared<RankingGroup> ShortRankingGroup();
    static void SetShortRankingGroup(Engine::Shared<RankingGroup> group);
    static Engine::Shared<RankingGroup> GetRankingGroup();
    static void SetRankingGroup(Engine::Shared<RankingGroup> group);

    /// The number of misses that are forgiven.
    static int Shield();
    static void SetShield(int shield);
    static bool UseShield() { return Shield() > 0; }
    /// In percent.
    static int IncreaseEnergy();
    static void SetIncreaseEnergy(int percent);
    static bool UseIncreaseEnergy() { return IncreaseEnergy() > 0; }

    /// The chart and the audio of the calibration play.
    static const std::string& SyncSeqUri();
    static const std::string& SyncAudioUri();
    static void SetSyncIngameInfo(std::string seqUri, std::string audioUri);

    // Its results.

    static Engine::Shared<PrevResult> StagePrevResult();
    static void SetStagePrevResult(Engine::Shared<PrevResult> result);
    static Engine::Shared<Result> StageResult();
    static void SetStageResult(Engine::Shared<Result> result);
    static Engine::Shared<ExpResult> StageExpResult();
    static void SetStageExpResult(Engine::Shared<ExpResult> result);
    static Engine::Shared<GoldResult> StageGoldResult();
    static void SetStageGoldResult(Engine::Shared<GoldResult> result);
    static Engine::Shared<ScoreBonusResult> StageScoreBonusResult();
    static void SetStageScoreBonusResult(Engine::Shared<ScoreBonusResult> result);

    /// All but the score bonuses, which the next league play replaces.
    static void ClearAllResult();

    /// Enters the stage result in the signed-in player's records of the current mode. Publishes "game.newrec" when it
    /// beats an earlier score, and so never for a first play.
    static void UpdateBestRecordWithStageResult(const Engine::Shared<Stage>& stage);
};

}  // namespace Program::Model::Service::Content
