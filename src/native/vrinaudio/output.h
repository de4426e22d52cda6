#pragma once

#include <optional>
#include <string>
#include <vector>

#include "native/vrinaudio/mixer.h"

namespace Vrin::Mixing {

/// An open sound device that pulls a mixer from its own thread.
class Output {
public:
    /// Without a name it takes the default device, or a silent one when the machine has none. Throws Failure.
    Output(Mixer& mixer, const std::optional<std::string>& deviceName);
    Output(const Output&) = delete;
    ~Output();

    bool IsLost() const;

    static std::vector<std::string> DeviceNames();

private:
    bool Open(const char* deviceName);
    static void Fill(void* self, uint8_t* bytes, int size);

    Mixer& mixer_;
    uint32_t device_ = 0;
};

}  // namespace Vrin::Mixing
