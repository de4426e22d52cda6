/*
 * Turns the server's reply into one user's progress per composer and publishes changes through the
 * observer. Load requests the entries, BuildStatus applies them silently to a new status, and then
 * NotifyAll and the callback run in that order. Later changes go through ApplyStat and
 * ApplyPlayCount, which skip values already held, and refresh totals or notify only when asked.
 * The level rules come from the stat rows, whose lowest and highest are picked out when the
 * singleton opens.
 */
#include "content/composers/composer_status.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "content/while_open.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "foundation/models/model.h"
#include "foundation/system/ignore_errors.h"
#include "net/api/music.h"
#include "net/records/composer_data.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Asset::ComposerStatData;
using Engine::MakeShared;
using Engine::Shared;

namespace {

using StatRows = MVC::Model<int64_t, ComposerStatData>;

// Listeners read the list by position: the user's id first, then the composer's code or the total.
void Announce(const std::string& key, int64_t userObjectId, Engine::Value subject) {
    Core::Observer::Notify(key, std::vector<Engine::Value>{userObjectId, std::move(subject)});
}

// Each entry is applied without totals or events, so the totals are summed once at the end. An
// entry at level 1 with no experience and no plays matches the defaults and leaves no Data behind.
Shared<ComposerStatus> BuildStatus(int64_t userObjectId, const std::vector<Shared<Domain::Entity::Composer>>& entries) {
    auto status = MakeShared<ComposerStatus>(userObjectId);
    for (const auto& entry : entries) {
        if (!entry) continue;

        status->ApplyStat(entry->composerId, static_cast<int>(entry->stat), entry->exp, false, false);
        status->ApplyPlayCount(entry->composerId, entry->playCount, false, false);
    }

    status->UpdateTotalStat(false);
    status->UpdateTotalPlayCount(false);
    return status;
}

}  // namespace

class ComposerStatus::_Singleton : public ISingleton {
public:
    // Neither is null once OpenSingleton has run, which MinStat and MaxStat rely on.
    StatRow minStat, maxStat;

    void OpenSingleton() override {
        for (const auto& row : StatRows::Values()) {
            if (!minStat || row->code < minStat->code) minStat = row;
            if (!maxStat || row->code > maxStat->code) maxStat = row;
        }
        // The first row sets both ends, so checking one covers the other.
        if (minStat) return;

        Engine::Log::Warning("COMPOSER_STATUS:STAT:MIN_IS_NULL");
        Engine::Log::Warning("COMPOSER_STATUS:STAT:MAX_IS_NULL");

        // With an empty sheet both ends share this row, so the lowest and highest level are both
        // 1.
        const auto dummyStat = MakeShared<ComposerStatData>();
        dummyStat->code = FIRST_STAT;
        minStat = maxStat = dummyStat;
    }
};

Shared<Composer> ComposerStatus::Data::GetComposer() const {
    return Composer::Get(composerId_);
}

int ComposerStatus::Data::Stat() const {
    return statModel_ ? static_cast<int>(statModel_->code) : FIRST_STAT;
}

// Only the row is kept, not the number, so a level without a row reads back as FIRST_STAT.
void ComposerStatus::Data::UpdateStat(int value) {
    statModel_ = StatRows::Get(value);
}

void ComposerStatus::Data::JsonFields(Engine::JsonTable& table) {
    table("ComposerId", composerId_).Getter("Stat", [this] { return Stat(); })("Exp", exp_)("PlayCount", playCount_);
}

std::string ComposerStatus::Data::ToString() const {
    return IgnoreErrors::ToString(*this);
}

Shared<Core::ISingleton> ComposerStatus::NewSingleton() {
    return MakeShared<_Singleton>();
}

void ComposerStatus::Load(int64_t userObjectId, LoadCallback callback) {
    RequireOpen();
    Implement::ExceptHandler::ClearHandledApiCodes();

    // The id and callback are captured by value because Load's own arguments may be gone when the
    // reply arrives.
    auto onReply = [userObjectId, callback](const auto& handle, const auto& entries) {
        if (!Api::Http::IsSuccess(handle) || !entries) return callback(LoadResult::Except, nullptr);

        const auto status = BuildStatus(userObjectId, *entries);
        // Observers hear of the load before the caller is handed the status.
        status->NotifyAll();
        callback(LoadResult::Ok, status);
    };
    Api::Http::Music::getStatus(userObjectId, WhileOpen<ComposerStatus>(onReply));
}

int ComposerStatus::MinStat() {
    return static_cast<int>(Singleton().minStat->code);
}

int ComposerStatus::MaxStat() {
    return static_cast<int>(Singleton().maxStat->code);
}

int ComposerStatus::CalcExpNext(const StatRow& statModel) {
    return statModel ? static_cast<int>(statModel->exp) : 0;
}

int ComposerStatus::CalcExpNext(int stat) {
    return CalcExpNext(StatRows::Get(stat));
}

// With 120 needed, 30 gives 0.25, while 150 is clamped to 1 and a negative amount to 0. A level
// without a row gives 0.
float ComposerStatus::CalcExpRate(const StatRow& statModel, int exp) {
    if (!statModel) return 0;

    const int needed = CalcExpNext(statModel);
    // This also keeps a zero out of the division below.
    if (statModel->code == MaxStat() || needed <= 1) return 1;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f);
}

float ComposerStatus::CalcExpRate(int stat, int exp) {
    return CalcExpRate(StatRows::Get(stat), exp);
}

Shared<ComposerStatus::Data> ComposerStatus::GetData(int64_t composerCode) const {
    const auto* data = Engine::FindValue(datas_, composerCode);
    return data ? *data : nullptr;
}

// The list is a copy, but its Data objects are shared and go on changing with the status.
std::vector<Shared<ComposerStatus::Data>> ComposerStatus::Datas() const {
    std::vector<Shared<Data>> all;
    for (const auto& [code, data] : datas_) all.push_back(data);
    return all;
}

// A composer without Data is compared as level 1 with 0 experience, so applying just those values
// adds no entry. A change of experience alone leaves the total as it is, since that depends on
// levels only.
void ComposerStatus::ApplyStat(int64_t composerCode, int stat, int exp, bool updateTotal, bool isEvent) {
    const auto held = GetData(composerCode);
    const bool isNewStat = stat != ComposerStatusWrapper::GetStatSafe(held);
    if (!isNewStat && exp == ComposerStatusWrapper::GetExpSafe(held)) return;

    Data& data = FindOrAdd(composerCode);
    data.UpdateStat(stat);
    data.UpdateExp(exp);

    // The total goes first, so when it is requested, listeners to "cstatus.stat" already find it
    // up to date.
    if (isNewStat && updateTotal) UpdateTotalStat(isEvent);
    if (isEvent) Announce("cstatus.stat", userObjectId_, composerCode);
}

void ComposerStatus::ApplyPlayCount(int64_t composerCode, int playCount, bool updateTotal, bool isEvent) {
    const auto held = GetData(composerCode);
    if (playCount == (held ? held->PlayCount() : 0)) return;

    FindOrAdd(composerCode).UpdatePlayCount(playCount);

    if (updateTotal) UpdateTotalPlayCount(isEvent);
    if (isEvent) Announce("cstatus.playcount", userObjectId_, composerCode);
}

// Counts the levels gained above the first: composers at levels 3 and 5 give 1 + 2 + 4 = 7.
void ComposerStatus::UpdateTotalStat(bool isEvent) {
    int total = FIRST_STAT;
    for (const auto& [code, data] : datas_) total += std::max(0, data->Stat() - FIRST_STAT);

    // std::exchange stores the new total and returns the old one. The first update always counts
    // as a change, from 0 to at least 1.
    const bool changed = std::exchange(totalStat_, total) != total;
    if (changed && isEvent) Announce("cstatus.stat.total", userObjectId_, total);
}

void ComposerStatus::UpdateTotalPlayCount(bool isEvent) {
    int total = 0;
    for (const auto& [code, data] : datas_) total += std::max(0, data->PlayCount());

    const bool changed = std::exchange(totalPlayCount_, total) != total;
    if (changed && isEvent) Announce("cstatus.playcount.total", userObjectId_, total);
}

void ComposerStatus::NotifyAll() const {
    Core::Observer::Notify("cstatus.all", userObjectId_);
}

void ComposerStatus::JsonFields(Engine::JsonTable& table) {
    table("UserObjectId", userObjectId_)("TotalStat", totalStat_)("TotalPlayCount", totalPlayCount_);
    table.Getter("Datas", [this] { return Datas(); });
}

std::string ComposerStatus::ToString() const {
    return IgnoreErrors::ToString(*this);
}

// A new code first gets an empty pointer in the map, which is filled before returning, so the map
// never keeps a null.
ComposerStatus::Data& ComposerStatus::FindOrAdd(int64_t composerCode) {
    Shared<Data>& data = datas_[composerCode];
    if (!data) {
        data = MakeShared<Data>(composerCode);
        // Without its row, the first level would show no way to the second.
        data->UpdateStat(FIRST_STAT);
    }
    return *data;
}

// Null data has no row and gives 0, although GetStatSafe reports it as level 1.
int ComposerStatusWrapper::GetExpNextSafe(const Data& data) {
    return ComposerStatus::CalcExpNext(GetStatModelSafe(data));
}

float ComposerStatusWrapper::GetExpRateSafe(const Data& data) {
    return ComposerStatus::CalcExpRate(GetStatModelSafe(data), GetExpSafe(data));
}

}  // namespace Program::Model::Service::Content
