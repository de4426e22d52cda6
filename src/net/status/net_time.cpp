#include "net/status/net_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/charts/helper.h"
#include "foundation/time/time_extension.h"
#include "net/api/platform.h"

using namespace Engine;

namespace Program::Model::Service {

namespace {

constexpr float AUTOSYNC_TIMEOUT = 30;

/// The clock at one moment. The defaults are those of a clock that is not synced.
struct Reading {
    int64_t localTimeMs = -1;
    int64_t timeMs = -1;
    DateTime time;

    int Day() const { return TimeSpan(time.Ticks()).Days(); }
};

}  // namespace

class NetTime::_Singleton : public ISingleton {
public:
    int64_t utcOffsetMs = 0;
    bool isSynced = false;
    float syncThresholds = 10;
    bool dirty = false;

    bool enableAutosync = false;
    bool callAutosync = false;
    Action startAutosync;
    Delegate<void(bool)> endAutosync;

    uint64_t frame = 0;
    TimeSpan systemTimeTerm;  ///< The server's time less the system's, at the sync.

    void CloseSingleton() override {
        isSynced = dirty = enableAutosync = callAutosync = false;
        startAutosync = nullptr;
        endAutosync = nullptr;
    }

    void Sync(int64_t timestamp) {
        systemTimeTerm = Ext::TimeExtension::MsToDateTime(timestamp) - DateTime::UtcNow();
        serverRealTimeMs_ = timestamp;
        baseCpuTimeMs_ = NativeMonotonicTimeMs();
        isSynced = true;
        Apply();
    }

    Reading Real() const {
        if (!isSynced) return {};

        const int64_t localTimeMs = NativeMonotonicTimeMs() - baseCpuTimeMs_;
        const int64_t timeMs = serverRealTimeMs_ + localTimeMs;
        return {localTimeMs, timeMs, Ext::TimeExtension::MsToDateTime(timeMs)};
    }

    Reading Current() {
        if (!isSynced) return {};

        if (appliedFrame_ != frame) Apply();
        return current_;
    }

    void OnAutosync(const Api::Http::Handle& handle) {
        if (handle->IsSucceed()) dirty = false;
        callAutosync = false;
        endAutosync(handle->IsSucceed());
    }

private:
    void Apply() {
        appliedFrame_ = frame;
        current_ = Real();
    }

    int64_t serverRealTimeMs_ = 0;
    int64_t baseCpuTimeMs_ = 0;
    uint64_t appliedFrame_ = std::numeric_limits<uint64_t>::max();
    Reading current_;
};

Shared<Core::ISingleton> NetTime::NewSingleton() {
    return MakeShared<_Singleton>();
}

void NetTime::Resync(Core::Web::HttpCallback callback, float timer) {
    Singleton().isSynced = false;

    const auto onAnswer = [clock = HoldSingleton(), callback](const Api::Http::Handle& handle, int64_t timestamp) {
        if (handle->IsSucceed()) clock->Sync(timestamp);
        callback(handle);
    };
    Api::Http::Platform::getTimestamp(onAnswer)->SetTimer(timer, -1);
}

bool NetTime::IsSynced() {
    return Singleton().isSynced;
}

int64_t NetTime::TimeMs() {
    return Singleton().Current().timeMs;
}

DateTime NetTime::Time() {
    return Singleton().Current().time;
}

int64_t NetTime::LocalTimeMs() {
    return Singleton().Current().localTimeMs;
}

int NetTime::Day() {
    return Singleton().Current().Day();
}

int NetTime::DayOfMonth() {
    return IsSynced() ? Time().Day() : 0;
}

DayOfWeek NetTime::DayOfWeek() {
    return IsSynced() ? Time().GetDayOfWeek() : Engine::DayOfWeek::Sunday;
}

int64_t NetTime::RealTimeMs() {
    return Singleton().Real().timeMs;
}

DateTime NetTime::RealTime() {
    return Singleton().Real().time;
}

int64_t NetTime::RealLocalTimeMs() {
    return Singleton().Real().localTimeMs;
}

int NetTime::RealDay() {
    return Singleton().Real().Day();
}

int NetTime::RealDayOfMonth() {
    return IsSynced() ? RealTime().Day() : 0;
}

DayOfWeek NetTime::RealDayOfWeek() {
    return IsSynced() ? RealTime().GetDayOfWeek() : Engine::DayOfWeek::Sunday;
}

DateTime NetTime::RealTimeBySystem() {
    return IsSynced() ? DateTime::UtcNow() + Singleton().systemTimeTerm : DateTime::MinValue();
}

int64_t NetTime::NativeMonotonicTimeMs() {
    return static_cast<int64_t>(Brevant::Helper::GetMilliseconds());
}

int64_t NetTime::UtcOffsetMs() {
    return Singleton().utcOffsetMs;
}

void NetTime::SetUtcOffsetMs(int64_t ms) {
    Singleton().utcOffsetMs = ms;
}

int64_t NetTime::ToUtcMs(int64_t ms) {
    return std::max<int64_t>(0, ms - UtcOffsetMs());
}

int64_t NetTime::FromUtcMs(int64_t ms) {
    return std::max<int64_t>(0, ms + UtcOffsetMs());
}

float NetTime::SyncThresholds() {
    return Singleton().syncThresholds;
}

void NetTime::SetSyncThresholds(float seconds) {
    Singleton().syncThresholds = seconds;
}

bool NetTime::CheckDirty() {
    const float drift = std::abs(static_cast<float>((RealTime() - RealTimeBySystem()).TotalSeconds()));
    if (SyncThresholds() < drift) Singleton().dirty = true;
    return IsDirty();
}

bool NetTime::IsDirty() {
    return Singleton().dirty;
}

bool NetTime::EnableAutosync() {
    return Singleton().enableAutosync;
}

void NetTime::SetEnableAutosync(bool enabled) {
    Singleton().enableAutosync = enabled;
}

Action NetTime::StartAutosync() {
    return Singleton().startAutosync;
}

void NetTime::SetStartAutosync(Action action) {
    Singleton().startAutosync = std::move(action);
}

Delegate<void(bool)> NetTime::EndAutosync() {
    return Singleton().endAutosync;
}

void NetTime::SetEndAutosync(Delegate<void(bool)> action) {
    Singleton().endAutosync = std::move(action);
}

bool NetTime::IsCallAutosync() {
    return Singleton().callAutosync;
}

void NetTime::Update() {
    _Singleton& clock = Singleton();
    ++clock.frame;

    const bool stale = !clock.isSynced || clock.dirty;
    if (!clock.enableAutosync || !stale || clock.callAutosync) return;

    clock.callAutosync = true;
    clock.startAutosync();
    Resync({HoldSingleton(), &_Singleton::OnAutosync}, AUTOSYNC_TIMEOUT);
}

void NetTime::AppResume() {
    CheckDirty();
}

}  // namespace Program::Model::Service
