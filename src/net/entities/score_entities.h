#pragma once

#include <cstdint>

#include "net/entities/account_entities.h"
#include "net/entities/entity.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Entity {

/// The player's best result on one chart.
struct ScoreCollection : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t patternId = 0;
    int score = 0;
    int maxCombo = 0;
    double accuracy = 0;
    int star = 0;
    bool allCombo = false;
    int64_t updatedAt = 0;  ///< Time of the result.
    bool master = false;    ///< The result is on the Master form of the chart.

    void JsonFields(Engine::JsonTable& table) override;
};

/// The player's best league score on one chart.
struct ScoreLeague : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t patternId = 0;
    int score = 0;
    int64_t updatedAt = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// The last stage that the player has reached in one tour pack, at each difficulty.
struct TourStatus : Base::IdentifiableEntity {
    int64_t owner = 0;
    int64_t packId = 0;  ///< Code of the `TourPackData`.
    bool unlocked = false;
    int64_t normalLastStage = 0;
    int64_t hardLastStage = 0;
    int64_t masterLastStage = 0;
    int64_t easyLastStage = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A row of a ranking.
struct RankingEntity : Base::Entity {
    int64_t owner = 0;  ///< Object id of the ranked user.
    int64_t score = 0;
    double accuracy = 0;
    bool isMaster = false;  ///< The score is on the Master form.
    int64_t updatedAt = 0;  ///< Time of the score.
    Engine::Shared<UserPublicData> publicData;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A row of a chart's ranking.
struct ScoreRanking : RankingEntity {
    int64_t patternId = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A row of a tour's ranking.
struct TourRanking : RankingEntity {
    int patternType = 0;  ///< A `PatternType`.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Entity
