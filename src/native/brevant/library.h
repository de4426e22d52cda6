#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "native/brevant/brevant.h"
#include "native/brevant/byte_stream.h"
#include "native/brevant/chart_clock.h"
#include "native/common/package.h"

namespace Brevant::Library {

/// The open objects of one kind. A handle is the address of its object's record, and is looked up before every use.
template <class Object>
class Handles {
public:
    API::Result Add(std::unique_ptr<Object> object) {
        const void* handle = &object->Record();
        objects_.emplace(handle, std::move(object));
        return {API::OK, const_cast<void*>(handle)};
    }

    Object* Find(const void* handle) const {
        const auto found = objects_.find(handle);
        return found != objects_.end() ? found->second.get() : nullptr;
    }

    template <class Predicate>
    void CloseIf(Predicate matches) {
        std::erase_if(objects_, [&](const auto& entry) { return matches(entry.second->Record()); });
    }

    void Close(const void* handle) { objects_.erase(handle); }
    void CloseAll() { objects_.clear(); }
    size_t Count() const { return objects_.size(); }

private:
    std::unordered_map<const void*, std::unique_ptr<Object>> objects_;
};

struct State {
    std::recursive_mutex mutex;
    bool opened = false;
    int32_t lastError = API::OK;
    Native::Package package;
    Native::LogFile logFile;
    Handles<ByteStream> streams;
    Handles<Chart> charts;
    Handles<ChartClock> players;
};

/// The library's state, locked for as long as this object lives.
class Locked {
public:
    Locked();
    State* operator->() const { return &state_; }

private:
    State& state_;
    std::lock_guard<std::recursive_mutex> lock_;
};

/// The answer of an open call that failed.
inline API::Result Refuse(uint32_t category, int32_t value) {
    return {brevant_error_raise(category, value), nullptr};
}

}  // namespace Brevant::Library
