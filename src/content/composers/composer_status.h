#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"

namespace Engine {
class JsonTable;
}

namespace Program::Model::Domain::Asset {
struct ComposerStatData;
}

namespace Program::Model::Service::Content {

class Composer;

/// One user's progress with each composer: the level (the "stat"), the experience within it, and the number of plays.
///
/// "cstatus.all" carries the user's object id. The other notifications carry a `std::vector<Engine::Value>` of that id
/// and the composer's code ("cstatus.stat", "cstatus.playcount") or the total (the same keys with ".total").
class ComposerStatus : public Core::ContentsSingleton<ComposerStatus> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using StatRow = Engine::Shared<Domain::Asset::ComposerStatData>;

    /// The level at which everyone starts.
    static constexpr int FIRST_STAT = 1;

    /// The progress with one composer.
    class Data {
    public:
        explicit Data(int64_t composerId) : composerId_(composerId) {}

        int64_t ComposerId() const { return composerId_; }
        Engine::Shared<Composer> GetComposer() const;

        /// Null when the sheet has no row for the level, which then reads as the first.
        const StatRow& StatModel() const { return statModel_; }
        int Stat() const;
        int Exp() const { return exp_; }
        int PlayCount() const { return playCount_; }

        void UpdateStat(int value);
        void UpdateExp(int value) { exp_ = value; }
        void UpdatePlayCount(int value) { playCount_ = value; }

        void JsonFields(Engine::JsonTable& table);
        std::string ToString() const;

    private:
        int64_t composerId_;
        StatRow statModel_;
        int exp_ = 0;
        int playCount_ = 0;
    };

    enum class LoadResult { Ok, Except };
    using LoadCallback = Engine::Delegate<void(LoadResult, const Engine::Shared<ComposerStatus>&)>;

    /// The status is null unless the result is Ok. Never calls back if the service closes meanwhile.
    static void Load(int64_t userObjectId, LoadCallback callback);

    /// The lowest and the highest level of the sheet.
    static int MinStat();
    static int MaxStat();

    /// The experience that leads from this level to the next; 0 for a level without a row.
    static int CalcExpNext(const StatRow& statModel);
    static int CalcExpNext(int stat);

    /// The way to the next level, 0..1; always 1 at the highest.
    static float CalcExpRate(const StatRow& statModel, int exp);
    static float CalcExpRate(int stat, int exp);

    explicit ComposerStatus(int64_t userObjectId) : userObjectId_(userObjectId) {}

    int64_t UserObjectId() const { return userObjectId_; }

    /// Null for a composer with whom the user has made no progress.
    Engine::Shared<Data> GetData(int64_t composerCode) const;
    std::vector<Engine::Shared<Data>> Datas() const;
    int GetDataCount() const { return static_cast<int>(datas_.size()); }

    /// Values that are those held change and publish nothing.
    void ApplyStat(int64_t composerCode, int stat, int exp, bool updateTotal, bool isEvent);
    void ApplyPlayCount(int64_t composerCode, int playCount, bool updateTotal, bool isEvent);

    /// The player's own level: 1, and every level gained with any composer. 0 until it is first updated.
    int TotalStat() const { return totalStat_; }
    void UpdateTotalStat(bool isEvent);

    int TotalPlayCount() const { return totalPlayCount_; }
    void UpdateTotalPlayCount(bool isEvent);

    void NotifyAll() const;

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    Data& FindOrAdd(int64_t composerCode);

    int64_t userObjectId_;
    Engine::OrderedMap<int64_t, Engine::Shared<Data>> datas_;
    int totalStat_ = 0;
    int totalPlayCount_ = 0;
};

/// Reads the progress with a composer, which may be null.
class ComposerStatusWrapper {
public:
    using Data = Engine::Shared<ComposerStatus::Data>;

    static int64_t GetComposerIdSafe(const Data& data) { return data ? data->ComposerId() : -1; }
    static Engine::Shared<Composer> GetComposerSafe(const Data& data) { return data ? data->GetComposer() : nullptr; }
    static ComposerStatus::StatRow GetStatModelSafe(const Data& data) { return data ? data->StatModel() : nullptr; }
    static int GetStatSafe(const Data& data) { return data ? data->Stat() : ComposerStatus::FIRST_STAT; }
    static int GetExpSafe(const Data& data) { return data ? data->Exp() : 0; }
    static int GetExpNextSafe(const Data& data);
    static float GetExpRateSafe(const Data& data);
    static float GetPlayCountSafe(const Data& data) { return data ? static_cast<float>(data->PlayCount()) : 0; }
};

}  // namespace Program::Model::Service::Content
