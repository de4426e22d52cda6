#pragma once

#include "core/domain/play_types.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Domain::Asset {
struct ScoreBonusData;
}

namespace Program::Model::Service::Content {

using Domain::Type::ScoreBonusType;

/// The points that a league play earns for reaching one threshold; and, through its static members, the whole table.
class ScoreBonus : public Core::ContentsSingleton<ScoreBonus> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Row = Engine::Shared<Domain::Asset::ScoreBonusData>;

    /// The thresholds of one type, in sheet order.
    class BonusTypeGroup {
    public:
        int Count() const { return static_cast<int>(map_.size()); }

        /// The step of exactly that threshold, or null.
        Engine::Shared<ScoreBonus> GetByKey(double key) const;
        /// The last threshold that the value reaches, which need not be the largest; 0 when it reaches none.
        double SearchKey(double value) const;

        Engine::Shared<ScoreBonus> GetScoreBonus(double value) const { return GetByKey(SearchKey(value)); }
        int GetScoreBonusValue(double originValue) const;

        /// Ignores a threshold that the group has already.
        void AppandUniquely(double key, const Row& assetModel);
        void Clear() { map_.clear(); }
        void Dispose() { Clear(); }

    private:
        Engine::OrderedMap<double, Engine::Shared<ScoreBonus>> map_;
    };

    static int GroupCount();
    /// Null for a type without rows.
    static Engine::Shared<BonusTypeGroup> GetGroup(ScoreBonusType type);

    /// The step that a measured value earns, or null.
    static Engine::Shared<ScoreBonus> GetScoreBonus(ScoreBonusType type, double value);
    /// Its points, or 0.
    static int GetScoreBonusValue(ScoreBonusType type, double value);

    ScoreBonus(Row row, int index) : assetModel_(std::move(row)), index_(index) {}

    const Row& UnsafeRawAccess() const { return assetModel_; }
    ScoreBonusType Type() const;
    /// The threshold.
    double Value() const;
    int BonusScore() const;
    /// The position within its group.
    int Index() const { return index_; }

private:
    Row assetModel_;
    int index_;
};

}  // namespace Program::Model::Service::Content
