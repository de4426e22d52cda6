/*
 * Takes the measurements that the scenarios report. Allocations are counted by standing in for the
 * C library's functions, and memory is read from the kernel's status file. FrameMeter joins them
 * to a frame: its hook notes the count and restarts the clock within the driver's step, and Step
 * reads both after the meshes are built.
 */
#include "meters.h"

#include <cstdio>
#include <fstream>

#include "platform/runtime/heap.h"

namespace {

// One count for each thread, so it needs no lock and a server's threads do not add to a frame's.
thread_local size_t allocations = 0;

// The field must include its colon, as words are compared whole: "VmRSS: 2048 kB" gives 2.
double StatusInMebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kibibytes; word == field && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the system does not tell " + std::string(field));
}

}  // namespace

// Every allocation of C and C++ passes through these on its way to glibc.
extern "C" {

void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);

void* malloc(size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}
}

namespace Bench {

void Report(std::string_view name, double value) {
    // Two decimals at most, and six digits in all by %g: 12345.678 is printed as 12345.7.
    std::printf("%.*s: %g\n", static_cast<int>(name.size()), name.data(), std::round(value * 100) / 100);
    std::fflush(stdout);
}

// Takes a copy because nth_element reorders it. The share runs from 0 to 1, where 1 gives the
// largest sample.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");

    const auto place = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, place);
    return *place;
}

size_t AllocationCount() {
    return allocations;
}

double ResidentMemory() {
    // What the allocator only keeps in reserve is not the game's.
    Engine::ReturnFreePages();
    return StatusInMebibytes("VmRSS:");
}

double PeakMemory() {
    return StatusInMebibytes("VmHWM:");
}

FrameMeter::FrameMeter(Testing::Driver& driver) : driver_(driver) {
    driver_.beforeFrame.Add({this, &FrameMeter::Begin});
}

FrameMeter::Sample FrameMeter::Step() {
    driver_.Step();
    const size_t drawCalls = builder_.Build().batches.size();
    return {watch_.Microseconds(), AllocationCount() - allocationsBefore_, drawCalls};
}

void FrameMeter::Begin(std::chrono::nanoseconds) {
    allocationsBefore_ = AllocationCount();
    // A new Stopwatch starts at once, so this comes last.
    watch_ = {};
}

}  // namespace Bench
