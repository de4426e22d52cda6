#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/game/game.h"

namespace Engine {
class JsonTable;
}

namespace Program::Model::Domain::Entity {
struct SessionPlay;
}

namespace Program::Model::Service::Content {

using Domain::Type::JudgementType;

/// The score of one step of a play.
struct Game::ScoreResult {
    uint32_t basicScore = 0;
    uint32_t composerScore = 0;
    uint32_t composerStat = 0;  ///< The player's level with the step's composer.

    uint32_t GetScore() const { return basicScore + composerScore; }

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;
};

/// The judgements of one step of a play.
struct Game::JudgeResult {
    ByJudgement<uint32_t> judgeCounts{};
    std::vector<JudgementType> judgements;  ///< One for each note.

    uint32_t GetAllJudgeCounts() const { return static_cast<uint32_t>(judgements.size()); }

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;
};

/// The player's record before the play; all 0 when there was none.
struct Game::PrevResult {
    uint32_t totalScore = 0;
    uint32_t maxCombo = 0;
    double accuracy = 0;
    uint32_t star = 0;

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;
};

/// One finished play: made from the recorder when the play ends, and completed from the server's answer.
class Game::Result {
public:
    Engine::Shared<Stage> stage;
    bool newGame = false;  ///< The player had no score before.

    std::vector<Engine::Shared<ScoreResult>> scores;  ///< One for each step.
    uint32_t pianoScore = 0;
    std::vector<Engine::Shared<JudgeResult>> judges;  ///< One for each step.
    double accuracy = 0;                              ///< 0..1.
    uint32_t star = 0;
    uint32_t maxCombo = 0;
    uint32_t succeedBasicCount = 0, succeedChainCount = 0, succeedLongCount = 0;

    bool isCleared = false;                     ///< False only for a tour play that failed its mission.
    std::vector<PatternType> clearPatternList;  ///< The tour's stage lists that this clear moves on.
    double missionResultValue = 0;              ///< What the mission measured.
    bool seasonOff = false;                     ///< The league's season ended while this result was current.

    /// The server's figure; 0 until its answer has been applied.
    uint32_t TotalScore() const { return totalScore_; }

    bool IsClear() const { return isCleared; }
    double Accuracy100() const { return accuracy * 100; }
    /// In percent with two decimals, rounded half away from zero as the rankings and the mission page write it.
    double ShownAccuracy100() const;
    int GetClearPatternCount() const { return static_cast<int>(clearPatternList.size()); }

    /// Over all steps.
    uint32_t GetTotalJudgeCount() const;
    uint32_t GetJudgeCountByType(JudgementType judge) const;

    /// Takes over the server's scores, accuracy, stars and combo. The play's own judgements stay, unless it had
    /// another number of steps.
    void ApplyServerSideData(const Domain::Entity::SessionPlay& sessionComplete, int stepCount);

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    uint32_t totalScore_ = 0;
};

}  // namespace Program::Model::Service::Content
