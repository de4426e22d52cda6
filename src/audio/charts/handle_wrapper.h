#pragma once

#include <unordered_map>

#include "audio/charts/helper.h"
#include "audio/charts/result.h"

namespace Brevant {

/// The base of the wrappers of native streams, contexts and players. A table gives each open handle exactly one
/// wrapper and keeps it alive until it is disposed. The library's lock guards the table.
template <class Wrapper, class Record, auto& nativeVerify, auto& nativeClose, auto& nativeCloseAll>
class HandleWrapper {
public:
    HandleWrapper(const HandleWrapper&) = delete;

    static bool Verify(const Record* nativeHandle) { return nativeHandle && nativeVerify(nativeHandle); }

    static bool RemoveObject(const Record* nativeHandle) {
        const Helper::ScopedLock lock;
        return !Table().extract(nativeHandle).empty();
    }

    /// Drops the wrappers whose native object has gone, and counts them.
    static int32_t ClearAllInvalidObjects() {
        return RemoveIf([](const Wrapper& wrapper) { return !wrapper; });
    }

    /// Empties every wrapper and closes every native object of the kind.
    static void ClearAllObjects() {
        RemoveIf([](const Wrapper&) { return true; });
        nativeCloseAll();
    }

    /// Null once disposed.
    const void* NativeHandle() const { return nativeHandle_; }
    const Record* UnsafeHandle() const { return nativeHandle_; }

    /// Whether the native object is still open. Testing a Shared only tells that there is a wrapper.
    explicit operator bool() const { return Verify(nativeHandle_); }

    /// The handle of a wrapper that is present and open, else null.
    static const Record* HandleOf(const Engine::Shared<Wrapper>& wrapper) {
        return wrapper && *wrapper ? wrapper->UnsafeHandle() : nullptr;
    }

    /// Closes the native object; a second call does nothing.
    void Dispose() {
        const Record* handle = nativeHandle_;
        if (!handle) return;

        nativeClose(handle);
        static_cast<Wrapper*>(this)->Reset();
        RemoveObject(handle);  // Last, as the table may hold the only reference.
    }

    std::string ToString() const {
        const Helper::ScopedLock lock;
        return *this ? API::ToString(*nativeHandle_) : "null";
    }

protected:
    explicit HandleWrapper(const Record* nativeHandle) : nativeHandle_(nativeHandle) {}

    ~HandleWrapper() {
        if (nativeHandle_) nativeClose(nativeHandle_);
    }

    void Reset() { nativeHandle_ = nullptr; }

    /// The handle's wrapper, made by `make` if it has none yet; null for a handle that is not open.
    template <class Maker>
    static Engine::Shared<Wrapper> FindOrAdd(const Record* nativeHandle, Maker make) {
        const Helper::ScopedLock lock;
        if (!Verify(nativeHandle)) return {};
        if (const auto found = Table().find(nativeHandle); found != Table().end()) return found->second;

        Engine::Shared<Wrapper> wrapper(make());
        if (wrapper) Table().emplace(nativeHandle, wrapper);
        return wrapper;
    }

    /// Turns the answer of a native open call into a wrapper.
    template <class... Arguments>
    static Result<Wrapper> Adopt(API::Result opened, uint32_t category, const Arguments&... arguments) {
        if (API::failed(opened.code)) return {opened.code};
        auto wrapper = Wrapper::ToObject(static_cast<const Record*>(opened.data), arguments...);
        return {wrapper ? API::OK : Helper::ToError(category, API::ERROR_UNKNOWN), wrapper};
    }

    /// A removed wrapper is emptied, since the library may give its address to another object.
    template <class Predicate>
    static int32_t RemoveIf(Predicate matches) {
        const Helper::ScopedLock lock;
        return static_cast<int32_t>(std::erase_if(Table(), [&](const auto& entry) {
            if (!matches(*entry.second)) return false;
            entry.second->Reset();
            return true;
        }));
    }

private:
    static std::unordered_map<const Record*, Engine::Shared<Wrapper>>& Table() {
        // Never destroyed, so that wrappers can still be disposed while the process exits.
        static auto& table = *new std::unordered_map<const Record*, Engine::Shared<Wrapper>>;
        return table;
    }

    const Record* nativeHandle_;
};

}  // namespace Brevant
