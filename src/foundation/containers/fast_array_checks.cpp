#include "foundation/containers/fast_array_checks.h"

#include <string>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Collection::AntiGC {
namespace {

template <typename Error, typename... Args>
[[noreturn]] void Fail(std::string_view className, std::string_view operation, std::string_view detail,
                       const Args&... args) {
    throw Error(Engine::Format("ERROR: {0}.{1}() failed. {2}", className, operation, Engine::Format(detail, args...)));
}

}  // namespace

void FastArrayChecks::RefuseGrowth(int capacity, int count) const {
    Fail<Engine::StateError>(className, "AllocateMore", "capacity:{0}, count:{1}", capacity, count);
}

void FastArrayChecks::RemoveRange(int startIdx, int count) const {
    if (startIdx >= 0 && startIdx <= count) return;
    Fail<Engine::RangeError>(className, "RemoveRange", "start idx:{0}, count:{1}", startIdx, count);
}

void FastArrayChecks::Purge(int capacity) const {
    if (capacity <= 0) Fail<Engine::StateError>(className, "Purge", "capacity:{0}", capacity);
}

void FastArrayChecks::CopyRange(std::int64_t destinationLength, std::int64_t end) const {
    if (end <= destinationLength) return;
    Fail<Engine::RangeError>(className, "CopyTo", "out of range:dest.Length:{0}, end:{1})", destinationLength, end);
}

void FastArrayChecks::CopyAll(bool arrayIsNull, std::int64_t arrayLength, int arrayIndex, int count) const {
    if (arrayIsNull) Fail<Engine::NullError>(className, "CopyTo", "array is null");

    if (arrayIndex < 0) {
        Fail<Engine::RangeError>(className, "CopyTo", "arrayIndex is negative:{0}", arrayIndex);
    }
    if (arrayIndex >= arrayLength) {
        Fail<Engine::ArgumentError>(className, "CopyTo", "invalid arrayIndex:{0}, array.Length:{1}", arrayIndex,
                                    arrayLength);
    }
    if (const std::int64_t room = arrayLength - arrayIndex; room < count) {
        Fail<Engine::ArgumentError>(className, "CopyTo",
                                    "remain array size:{0}, list.Count:{1}, arrayIndex:{2}, array.Length:{3}", room,
                                    count, arrayIndex, arrayLength);
    }
}

void FastArrayChecks::Trim(int listCount, int start, int count) const {
    const auto end = std::int64_t{start} + count;
    if (end <= listCount) return;
    Fail<Engine::StateError>(className, "Trim", "list.count:{0}, start:{1}, count:{2}, max:{3}", listCount, start,
                             count, end);
}

}  // namespace Ext::Collection::AntiGC
