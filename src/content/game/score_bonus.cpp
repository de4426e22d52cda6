/*
 * Finds the points that a measured value earns. OpenSingleton sorts the rows into one group for
 * each bonus type, and a lookup goes from the type to its group, from the value to the threshold
 * it reaches, and from there to the step stored under it. A miss on the way gives null, or 0
 * points.
 */
#include "content/game/score_bonus.h"

#include "foundation/models/model.h"
#include "net/records/music_data.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

class ScoreBonus::_Singleton : public ISingleton {
public:
    Engine::OrderedMap<ScoreBonusType, Shared<BonusTypeGroup>> map;

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, Domain::Asset::ScoreBonusData>::Values()) {
            Shared<BonusTypeGroup>& group = map[static_cast<ScoreBonusType>(row->type)];
            if (!group) group = MakeShared<BonusTypeGroup>();
            group->AppandUniquely(row->value, row);
        }
    }
};

Shared<ScoreBonus> ScoreBonus::BonusTypeGroup::GetByKey(double key) const {
    const auto* step = Engine::FindValue(map_, key);
    return step ? *step : nullptr;
}

// Walks the whole group, so the order of the rows decides: with thresholds 10, 30, 20 in that
// order, a value of 35 gives 20. The result is a stored key, unchanged, so GetByKey can match it
// exactly.
double ScoreBonus::BonusTypeGroup::SearchKey(double value) const {
    double reached = 0;
    for (const auto& [threshold, step] : map_) {
        if (value >= threshold) reached = threshold;
    }
    return reached;
}

int ScoreBonus::BonusTypeGroup::GetScoreBonusValue(double originValue) const {
    const auto step = GetScoreBonus(originValue);
    return step ? step->BonusScore() : 0;
}

void ScoreBonus::BonusTypeGroup::AppandUniquely(double key, const Row& assetModel) {
    // Count() is read before the insertion, so the first step gets index 0. A repeated threshold
    // keeps the earlier row and uses up no index.
    map_.try_emplace(key, MakeShared<ScoreBonus>(assetModel, Count()));
}

Shared<Core::ISingleton> ScoreBonus::NewSingleton() {
    return MakeShared<_Singleton>();
}

int ScoreBonus::GroupCount() {
    return static_cast<int>(Singleton().map.size());
}

Shared<ScoreBonus::BonusTypeGroup> ScoreBonus::GetGroup(ScoreBonusType type) {
    const auto* group = Engine::FindValue(Singleton().map, type);
    return group ? *group : nullptr;
}

Shared<ScoreBonus> ScoreBonus::GetScoreBonus(ScoreBonusType type, double value) {
    const auto group = GetGroup(type);
    return group ? group->GetScoreBonus(value) : nullptr;
}

int ScoreBonus::GetScoreBonusValue(ScoreBonusType type, double value) {
    const auto group = GetGroup(type);
    return group ? group->GetScoreBonusValue(value) : 0;
}

ScoreBonusType ScoreBonus::Type() const {
    return static_cast<ScoreBonusType>(assetModel_->type);
}

double ScoreBonus::Value() const {
    return assetModel_->value;
}

int ScoreBonus::BonusScore() const {
    return assetModel_->bonusScore;
}

}  // namespace Program::Model::Service::Content
