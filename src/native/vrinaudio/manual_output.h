#pragma once

#include <cstdint>
#include <span>

namespace Vrin::Mixing {

/// While set, an engine that starts opens no device, and its sound is taken with Pull.
void SetManualOutput(bool manual);

/// Mixes the next frames of interleaved stereo at 48 kHz; silence while the engine is not started. The first of them
/// counts as heard at `heardAt`, in microseconds of the monotonic clock.
void Pull(std::span<float> output, uint64_t heardAt);

}  // namespace Vrin::Mixing
