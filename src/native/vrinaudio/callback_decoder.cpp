/*
 * Plays a source through callbacks that the caller supplies, which hand over 16-bit PCM and count
 * positions in bytes. OpenCallbacks copies the callback table into a decoder and checks it before
 * handing the decoder out, so Read and Seek call onLoad, onTell and onSeek without null checks.
 */
#include "native/vrinaudio/decoders.h"

namespace Vrin::Mixing {
namespace {

class CallbackDecoder final : public Decoder {
public:
    explicit CallbackDecoder(const VRINAUDIO_STREAMING_DATAS& source) : source_(source) {}
    CallbackDecoder(const CallbackDecoder&) = delete;

    ~CallbackDecoder() override {
        if (source_.onClose) source_.onClose(source_.tag);
    }

    SoundFormat Format() const override {
        const VRINAUDIO_BUFFER_INFO& info = source_.totalBufferInfo;
        return {info.channelCount, info.frequency, info.channelCount > 0 ? info.pcmSize / FrameSize() : 0};
    }

    bool Read(std::span<int16_t> samples) override {
        for (auto bytes = std::as_writable_bytes(samples); !bytes.empty();) {
            const int32_t size = source_.onLoad(source_.tag, bytes.data(), static_cast<int32_t>(bytes.size()));
            // A callback may deliver less than was asked, and the loop asks for the rest. Nothing,
            // a negative size or more than the room left fails the read.
            if (size <= 0 || size > std::ssize(bytes)) return false;
            bytes = bytes.subspan(size);
        }
        return true;
    }

    bool Seek(int64_t frame) override {
        // With two channels a frame takes 4 bytes, so frame 100 is offset 400.
        const auto offset = static_cast<int32_t>(frame * FrameSize());
        return source_.onTell(source_.tag) == offset || source_.onSeek(source_.tag, offset) >= 0;
    }

private:
    int64_t FrameSize() const { return source_.totalBufferInfo.channelCount * int64_t{sizeof(int16_t)}; }

    VRINAUDIO_STREAMING_DATAS source_;
};

}  // namespace

std::unique_ptr<Decoder> OpenCallbacks(const VRINAUDIO_STREAMING_DATAS* callbacks) {
    if (!callbacks) throw Failure{ERR_STREAMING_INVALID_CALLBACK};

    // Made before the checks, so that a source refused by them still gets its onClose from the
    // destructor.
    auto decoder = std::make_unique<CallbackDecoder>(*callbacks);
    if (!callbacks->onLoad) throw Failure{ERR_STREAMING_INVALID_CALLBACK};
    if (!callbacks->onTell) throw Failure{ERR_STREAMING_NO_SUPPORTED_TELL_CALLBACK};
    if (!callbacks->onSeek) throw Failure{ERR_STREAMING_NO_SUPPORTED_SEEK_CALLBACK};
    if (!decoder->Format().IsPlayable()) throw Failure{ERR_STREAMING_LOAD_FAILED};
    return decoder;
}

}  // namespace Vrin::Mixing
