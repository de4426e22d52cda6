/*
 * Opens an SDL audio device and keeps it supplied: once Open has unpaused it, SDL calls Fill from
 * its own thread, and Fill has the mixer write straight into SDL's block. Open keeps the audio
 * subsystem initialised only when it succeeds, and the destructor gives that one reference back
 * after closing the device. Listing the names takes and returns a reference of its own, so it
 * works with or without an open device.
 */
#include "native/vrinaudio/output.h"

#include <SDL.h>

#include "native/common/clock.h"

namespace Vrin::Mixing {

Output::Output(Mixer& mixer, const std::optional<std::string>& deviceName) : mixer_(mixer) {
    if (Open(deviceName ? deviceName->c_str() : nullptr)) return;
    if (deviceName) throw Failure{ERR_INIT_FAILED_ALC_OPEN_DEVICE};

    // The game cannot start a play without its music, so on a machine without sound it plays to nobody.
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "No sound device (%s); carrying on in silence.", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = Open(nullptr);
    // Without this, a later Open would pick the silent driver again even after a real device has
    // appeared.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) throw Failure{ERR_INIT_FAILED_ALC_OPEN_DEVICE};
}

Output::~Output() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Output::IsLost() const {
    return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

std::vector<std::string> Output::DeviceNames() {
    std::vector<std::string> names;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;

    for (int i = 0, count = SDL_GetNumAudioDevices(SDL_FALSE); i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, SDL_FALSE)) names.emplace_back(name);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

bool Output::Open(const char* deviceName) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

    const SDL_AudioSpec wanted{.freq = OutputRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BlockFrames,
                               .callback = Fill,
                               .userdata = this};
    device_ = SDL_OpenAudioDevice(deviceName, SDL_FALSE, &wanted, nullptr, 0);
    if (device_ == 0) {
        // SDL picks its driver when the subsystem starts, so a failed try has to shut it down
        // before a retry can use another driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

void Output::Fill(void* self, uint8_t* bytes, int size) {
    const std::span block(reinterpret_cast<float*>(bytes), size / sizeof(float));

    // The device asks for a block as it starts on the one before.
    const uint64_t latency = block.size() / 2 * 1'000'000 / OutputRate;
    // The mixer gets the time at which the block will be heard, not the present. A block of 960
    // floats is 480 stereo frames, which at a rate of 48,000 would add 10,000 microseconds.
    static_cast<Output*>(self)->mixer_.Mix(block, Native::Microseconds() + latency);
}

}  // namespace Vrin::Mixing
