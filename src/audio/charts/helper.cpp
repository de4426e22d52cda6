/*
 * Starts and stops the chart library and wraps its clock, lock, error state and string conversion.
 * Time has a single source, the microsecond query, which the other two clocks scale.
 */
#include "audio/charts/helper.h"

#include "audio/charts/player.h"
#include "audio/charts/stream.h"

namespace Brevant::Helper {

int32_t Open() {
    return API::open();
}

void Close() {
    // Players go before the contexts, contexts before the streams, and the library itself closes
    // last, once no wrapper holds a handle.
    Player::ClearAllObjects();
    Context::ClearAllObjects();
    Stream::ClearAllObjects();
    API::close();
}

uint64_t GetMicroseconds() {
    return API::query(API::QUERY_MICROSECONDS);
}

double GetMilliseconds() {
    return static_cast<double>(GetMicroseconds()) * 0.001;
}

double GetSeconds() {
    return static_cast<double>(GetMicroseconds()) * 1e-6;
}

void Lock(bool& locked) {
    try {
        API::lock();
        locked = true;
    } catch (const std::exception&) {
        // The caller goes on without the lock, and the flag keeps Unlock from releasing what was
        // not taken.
        locked = false;
    }
}

void Unlock(bool locked) {
    if (locked) API::unlock();
}

int32_t GetError() {
    return API::error();
}

void ClearError() {
    // The same call as GetError with the result dropped, so read the code first if it is needed.
    API::error();
}

int32_t SetError(uint32_t category, int32_t value) {
    return API::error_raise(category, value);
}

int32_t GetNativeStringSize(std::string_view managedString, int32_t offset, Encoding encoding) {
    if (managedString.empty() || offset < 0 || offset > std::ssize(managedString)) return 0;
    // One more than the encoded size: a rest that encodes to 5 gives 6.
    return static_cast<int32_t>(NativeText::Encode(managedString.substr(offset), encoding).size()) + 1;
}

bool SetNativeString(void* buffer, int32_t bufferSize, std::string_view managedString, int32_t offset,
                     Encoding encoding) {
    // Tested first because substr throws for an offset past the end; an offset equal to the length
    // is allowed and leaves an empty rest.
    if (offset < 0 || offset > std::ssize(managedString)) return false;
    return NativeText::Write(buffer, bufferSize, managedString.substr(offset), encoding);
}

int32_t GetManagedStringSize(const void* nativeString) {
    return NativeText::Length(nativeString);
}

std::optional<std::string> GetManagedString(const void* nativeString, int32_t nativeSize, Encoding encoding) {
    return NativeText::Read(nativeString, nativeSize, encoding);
}

}  // namespace Brevant::Helper
