/*
 * Guards that compare the sizes and indices a pool operation is given and return silently when
 * they fit. On a misfit they throw an error whose text carries the operation and the offending
 * numbers. They hold no state and change nothing, so a caller has to run them before it touches
 * its storage.
 */
#include "foundation/containers/fixed_pool_checks.h"

#include <cstdint>

#include "foundation/containers/container_errors.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::Collection::AntiGC::FixedPoolChecks {

using Engine::Format;

void Create(int capacity, int reserveCount) {
    if (capacity > 0 && reserveCount >= 0 && reserveCount <= capacity) return;

    // Only `capacity < reserveCount` is left once the first two tests fail: (4, 5) gives that
    // reason, (0, 5) "invalid param".
    const char* reason = capacity <= 0 || reserveCount < 0 ? "invalid param" : "capacity < reserveCount";
    throw Engine::StateError(Format("ERROR: new FixedPool create failed. {0}. capacity = {1}, reserveCount = {2}",
                                    reason, capacity, reserveCount));
}

void Room(std::string_view operation, int capacity, int count) {
    // Needs one free slot, so a count equal to the capacity throws.
    if (count < capacity) return;
    throw Engine::StateError(
        Format("ERROR: FixedPool.{0}() failed. capacity = {1}, count = {2}", operation, capacity, count));
}

void Index(std::string_view operation, int idx, int lastValidIdx, int count) {
    // The bound is the caller's choice, and `count` only feeds the message.
    if (idx >= 0 && idx <= lastValidIdx) return;
    throw Engine::RangeError(Format("ERROR: FixedPool.{0}() failed. idx = {1}, count = {2}", operation, idx, count));
}

void ReserveAdd(int capacity, int allocCount, int addCount, bool hasAllocator) {
    RequireLength(addCount);

    // Summed in 64 bits, since two large ints could overflow and slip under the capacity. Filling
    // it exactly is allowed.
    if (const auto total = std::int64_t{allocCount} + addCount; total > capacity) {
        throw Engine::StateError(
            Format("ERROR: FixedPool.ReserveAdd() failed. capacity = {0}, alloc count = {1}, add count = {2}, "
                   "alloc count + add count = {3}",
                   capacity, allocCount, addCount, total));
    }
    if (!hasAllocator) {
        throw Engine::StateError("ERROR: FixedPool.ReserveAdd() failed. the allocator is null");
    }
}

void RemoveRange(int startIdx, int removeCount, int count) {
    const auto endIdx = std::int64_t{startIdx} + removeCount;
    // `endIdx` is exclusive. The start must be an existing element even when nothing is removed:
    // start 3, remove 0, count 3 throws.
    if (startIdx >= 0 && removeCount >= 0 && startIdx < count && endIdx <= count) return;

    throw Engine::RangeError(Format(
        "ERROR: FixedPool.RemoveRange() failed. start idx = {0}, end idx = {1}, count = {2}", startIdx, endIdx, count));
}

void SearchStart(std::string_view operation, int startIdx, int count) {
    // A start equal to `count` passes, so an empty pool can be searched from 0.
    if (startIdx >= 0 && startIdx <= count) return;
    throw Engine::RangeError(
        Format("ERROR: FixedPool.{0}(startIdx) failed. start idx = {1}, count = {2}", operation, startIdx, count));
}

}  // namespace Ext::Collection::AntiGC::FixedPoolChecks
