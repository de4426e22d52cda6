#pragma once

#include <mutex>

#include "native/vrinaudio/voice.h"

namespace Vrin::Mixing {

/// Sums the voices for the device, and knows which of their frames is being heard.
///
/// Its lock is all that the device thread shares with the rest of the engine. Nobody allocates, decodes or reads a file
/// while holding it, so the device never waits for long.
class Mixer {
public:
    /// A voice, with the device thread held off for as long as this object lives.
    class LockedVoice {
    public:
        LockedVoice(std::mutex& mutex, Voice& voice) : lock_(mutex), voice_(voice) {}
        Voice* operator->() const { return &voice_; }
        Voice& operator*() const { return voice_; }

    private:
        std::lock_guard<std::mutex> lock_;
        Voice& voice_;
    };

    explicit Mixer(int32_t voiceCount) : voices_(voiceCount) {}

    LockedVoice Lock(int32_t voice) { return {mutex_, voices_[voice]}; }

    /// Fills `output`. Its first frame will be heard at `heardAt`, in microseconds of the monotonic clock.
    void Mix(std::span<float> output, uint64_t heardAt);

    double SecondsHeard(int32_t voice, uint64_t now);

    bool IsHeld() const { return held_; }
    /// Holds every voice where it is, whatever its own state.
    void SetHeld(bool held);

    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

private:
    std::mutex mutex_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1;
    bool held_ = false;

    int64_t nextFrame_ = 0;
    int64_t blockFrame_ = 0;  ///< The first frame of the latest block, and when it is heard.
    uint64_t blockHeardAt_ = 0;
};

}  // namespace Vrin::Mixing
