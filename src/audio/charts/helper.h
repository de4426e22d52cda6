#pragma once

#include "audio/charts/api.h"
#include "audio/charts/record_text.h"
#include "audio/native_text.h"

namespace Brevant::Helper {

using NativeText::Encoding;

/// Returns the library's code.
int32_t Open();
/// Closes every player, context and stream, and then the library.
void Close();

/// The game's strict monotonic clock. It runs whether or not the library is open.
uint64_t GetMicroseconds();
double GetMilliseconds();
double GetSeconds();

void Lock(bool& locked);
void Unlock(bool locked);

/// Holds the library's re-entrant lock.
class ScopedLock {
public:
    ScopedLock() { Lock(locked_); }
    ScopedLock(const ScopedLock&) = delete;
    ~ScopedLock() { Unlock(locked_); }

private:
    bool locked_ = false;
};

int32_t GetError();
void ClearError();
int32_t SetError(uint32_t category, int32_t value);
constexpr int32_t ToError(uint32_t category, int32_t value) {
    return API::error_code(category, value);
}
constexpr uint32_t FromErrorCategory(int32_t code) {
    return API::error_category(code);
}
constexpr int32_t FromErrorValue(int32_t code) {
    return API::error_value(code);
}

/// The bytes of the text from `offset` on, with a NUL; 0 for an empty text or an offset outside it.
int32_t GetNativeStringSize(std::string_view managedString, int32_t offset, Encoding encoding = Encoding::Utf8);
/// False when there is nothing to write. Throws when the buffer is too small.
bool SetNativeString(void* buffer, int32_t bufferSize, std::string_view managedString, int32_t offset,
                     Encoding encoding = Encoding::Utf8);
int32_t GetManagedStringSize(const void* nativeString);
std::optional<std::string> GetManagedString(const void* nativeString, int32_t nativeSize,
                                            Encoding encoding = Encoding::Utf8);

template <class Record>
std::string ToArrayString(uint32_t count, const Record* values) {
    if (count == 0) return "null";

    std::string text;
    for (uint32_t i = 0; i < count; ++i) text += (i == 0 ? "[" : ", ") + API::ToString(values[i]);
    return text + "]";
}

}  // namespace Brevant::Helper
