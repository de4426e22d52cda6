#pragma once

#include "native/vrinaudio/output.h"
#include "native/vrinaudio/play.h"
#include "native/vrinaudio/slots.h"

namespace Vrin::Mixing {

/// A started engine: its buffers, plays, mixer and output. Whatever cannot be done throws Failure.
class Session {
public:
    struct Buffer {
        int32_t key;
        Sound sound;
    };

    Session(int32_t bufferMax, int32_t playMax, std::optional<std::string> deviceName);

    Mixer& GetMixer() { return mixer_; }
    const Output* GetOutput() const { return output_.get(); }
    const std::optional<std::string>& DeviceName() const { return deviceName_; }
    /// Closes the device first if it is open.
    void OpenOutput();

    /// Checked before decoding, which is the costly part of a load.
    void RequireFreeBuffer() const;
    int32_t AddBuffer(Sound sound);
    Buffer& BufferAt(int32_t bufferId) const;
    void ReleaseBuffer(int32_t bufferId);
    void ReleaseBuffers();

    Play& AddPlay(int32_t bufferId);
    Play& AddStream(std::unique_ptr<Decoder> decoder, Paging paging);
    Play& PlayAt(int32_t playId) const;
    void Stop(int32_t playId);
    void StopAll();
    void StopBufferPlays();
    int32_t PlayCount() const;
    int32_t PlayMax() const { return plays_.Size(); }

    void Update();

private:
    void RetireFinished();
    int32_t FreePlayId();

    // In this order, the device stops before the plays end, and they end before their buffers go.
    Mixer mixer_;
    Slots<Buffer> buffers_;
    Slots<Play> plays_;
    std::optional<std::string> deviceName_;
    std::unique_ptr<Output> output_;
};

}  // namespace Vrin::Mixing
