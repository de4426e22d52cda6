/*
 * Counts allocations through the sanitizer's malloc hook, with a running total per thread from
 * which each counter subtracts its starting value, so counters may overlap.
 */
#include "support/platform/allocation_counter.h"

#include <sanitizer/allocator_interface.h>

namespace Testing {
namespace {

thread_local size_t allocations = 0;

void CountAllocation(const volatile void*, size_t) {
    ++allocations;
}

void IgnoreRelease(const volatile void*) {}

}  // namespace

AllocationCounter::AllocationCounter() {
    // Static, so that the hooks are installed only once per process.
    [[maybe_unused]] static const int installed =
        __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreRelease);
    start_ = allocations;
}

size_t AllocationCounter::Count() const {
    return allocations - start_;
}

}  // namespace Testing
