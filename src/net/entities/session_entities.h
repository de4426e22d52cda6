#pragma once

#include <cstdint>
#include <optional>

#include "core/domain/play_types.h"
#include "core/domain/tour_types.h"
#include "net/entities/entity.h"
#include "net/entities/resource_context.h"
#include "net/records/timed_record.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Entity {

/// The server's record of one play, with its outcome once that has been reported.
///
/// The getters count an absent value as 0. Their `step` is the step of a medley, 0 for a single piece.
struct SessionPlay : Base::IdentifiableEntity, TimedRecord {
    std::optional<int64_t> owner;
    std::optional<Type::SessionStatusType> status;
    std::optional<int> exp;                              ///< Experience gained in total.
    Engine::Shared<ResourceContext> expContextManaged;   ///< Null when the server sent no breakdown.
    std::optional<int> takeGold;                         ///< Gold gained in total.
    Engine::Shared<ResourceContext> goldContextManaged;  ///< Likewise.
    std::optional<int> pianoScore;                       ///< Part of the score that the piano added.
    std::optional<int> maxCombo;
    std::optional<int> speed;  ///< Play speed value 1 to 5 (see `PlaySpeedTypeHelper`).

    /// The score without what the composer stat and the piano added.
    virtual int GetBasicScore(int /*step*/) const { return 0; }
    virtual int GetStatScore(int /*step*/) const { return 0; }
    virtual int GetPianoScore(int /*step*/) const { return pianoScore.value_or(0); }
    virtual int GetScore(int /*step*/) const { return 0; }
    virtual double GetAccuracy(int /*step*/) const { return 0; }
    virtual bool HasStarCount() const { return false; }
    virtual int GetStarCount(int /*step*/) const { return 0; }
    virtual int GetJudgeCount(Type::JudgementType /*tier*/, int /*step*/) const { return 0; }
    virtual bool HasComposerStat() const { return false; }
    virtual int GetComposerStat(int /*step*/) const { return 0; }

    void JsonFields(Engine::JsonTable& table) override;
};

/// One play of one chart.
struct SessionSingleGame : SessionPlay {
    int64_t patternId = 0;  ///< Code of the played chart.
    std::optional<int> score;
    std::optional<int> statScore;  ///< Part of the score from the composer stat.
    std::optional<int> miss;
    std::optional<int> tier1;
    std::optional<int> tier2;
    std::optional<int> tier3;
    std::optional<int> tier4;  ///< The count of the best judgement.
    std::optional<double> accuracy;
    std::optional<int> star;

    int GetBasicScore(int step) const override;
    int GetStatScore(int /*step*/) const override { return statScore.value_or(0); }
    int GetScore(int /*step*/) const override { return score.value_or(0); }
    double GetAccuracy(int /*step*/) const override { return accuracy.value_or(0); }
    bool HasStarCount() const override { return true; }
    int GetStarCount(int /*step*/) const override { return star.value_or(0); }
    int GetJudgeCount(Type::JudgementType tier, int step) const override;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A play from the collection.
struct SessionCollection : SessionSingleGame {};

/// A quick play.
struct SessionQuick : SessionSingleGame {};

/// A play in the league.
struct SessionLeague : SessionSingleGame {
    std::optional<int> bonusScore;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A play of a tour stage.
struct SessionTour : SessionSingleGame {
    Type::TourType type{};
    int64_t stageId = 0;
    int64_t selectPatternId = 0;  ///< The chart chosen for the stage.
    bool isGameOver = false;      ///< The play ended in failure.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
