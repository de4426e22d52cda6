// One sound: opening, playing and closing it.

#include "audio/engine/vrin_audio.h"

#include "audio/engine/error.h"
#include "audio/engine/log.h"
#include "audio/engine/native_string_translater.h"
#include "audio/engine/streaming_config.h"

namespace Vrin {

std::string VrinAudio::BufferInfo::ToString() const {
    return Engine::Format(
        "{{SAMPLES:{0}, FREQ:{1}, CHANNELS:{2}, BITRATE:{3}, TOTAL_SECONDS:{4}, PCM_SIZE_PER_SEC:{5}}}", samples,
        frequency, channels, bitrate, totalSeconds, pcmSizePerSec);
}

int32_t VrinAudio::Open(std::string uri, bool streaming, float streamingLength) {
    // Must come before Load, which reads the URI and the play type from the fields set here.
    BeginOpen(std::move(uri), streaming ? PlayType::PCMStreaming : PlayType::PCMFull);
    return CompleteOpen(Load(streamingLength));
}

int32_t VrinAudio::OpenByNativeBuffer(const void* pcmBuffer, int32_t pcmSize, int32_t format, int32_t frequency) {
    BeginOpen({}, PlayType::PCMFull);
    int32_t ret = INVALID_ID;
    try {
        // If this throws, ret stays INVALID_ID and CompleteOpen handles it like a failed load.
        ret = vrin_buffer_load(pcmBuffer, pcmSize, format, frequency);
    } catch (const std::exception& exception) {
        Log::Print(LogType::Error,
                   "VRIN:OPEN:NATIVE_STR_EXCEPT:{0}, PCM_BUFFER:{1}, PCM_SIZE:{2}, FORMAT:{3}, FREQUENCY:{4}",
                   exception, reinterpret_cast<uintptr_t>(pcmBuffer), pcmSize, format, frequency);
    }
    return CompleteOpen(ret);
}

void VrinAudio::Close() {
    // The engine is touched only while the handle still carries this sound's key. Ids are used
    // again, so without the check this could stop or release another sound. The fields below are
    // reset either way, which makes a second Close do nothing.
    if (IsValid()) {
        // A stream holds its slot from the moment it is opened, so one that never started is stopped too.
        if (IsStream()) {
            vrin_stop(handle_);
        } else {
            vrin_buffer_release(handle_);
        }
    }

    uri_.clear();
    playType_ = PlayType::None;
    handle_ = uniqueKey_ = INVALID_ID;
    info_ = {};
}

int32_t VrinAudio::Play(float volume, float panning, float offsetSeconds, bool loop) {
    if (const int32_t validity = CheckValid(); validity < 0) {
        Log::Print(LogType::Error, "VRIN:PLAY:INVALID_HANDLE:{0}, UKEY:{1}, REAL_UKEY:{2}", handle_, uniqueKey_,
                   EngineKey());
        return validity;
    }

    // A buffer's result is a new play id; a stream's is its own handle.
    const int32_t ret = IsStream() ? PlayStream(volume, offsetSeconds, loop)
                                   : vrin_play_advanced(handle_, loop, volume, offsetSeconds, panning);
    if (ret < 0) AppendError("PLAY_ERROR:URI:{0}, TYPE:{1}, HANDLE:{2}, UKEY:{3}", ret);
    return ret;
}

VrinAudio::REWIND_STREAMING_RESULT VrinAudio::RewindStreaming(bool reuse) {
    using enum REWIND_STREAMING_RESULT;
    // A sound from an earlier generation must stay inert, and reopening it here would bring it
    // back. A closed sound has play type None and fails the second test.
    if (generation_ != generationCurrent_ || !IsStream()) return Failed;

    try {
        if (reuse && IsValid()) {
            const int32_t state = GetState(handle_);
            // This code is taken to mean a stream still waiting at its start, so there is nothing
            // to rewind.
            if (state == ERR_STREAMING_NOT_PLAYING) return Succeed_Initial;

            const bool running = state >= 0 && state != STATE_STOPPED;
            // A stream that is already paused is not paused again. If pausing or seeking fails,
            // control falls through to the reopening below.
            if (running && (state == STATE_PAUSED || Pause(handle_)) && SetTime(handle_, 0)) return Succeed_Seek;
        }
        // Both arguments are copied before Open closes this sound and clears its fields. The
        // length is now the real one, so the stream may be sized differently than at first.
        return Open(uri_, true, info_.totalSeconds) >= 0 ? Succeed_Open : Failed;
    } catch (const std::exception& exception) {
        Log::Print(LogType::Error, "VRIN:REWIND_STREAMING_EXCEPT:{0}, HANDLE:{1}, UKEY:{2}, REUSE:{3}", exception,
                   handle_, uniqueKey_, reuse);
        return Failed;
    }
}

std::string VrinAudio::ToString() const {
    return Engine::Format("{{URI:{0}, PLAYTYPE:{1}, HANDLE:{2}, UKEY:{3}, INFO:{4}}}", uri_, playType_, handle_,
                          uniqueKey_, info_);
}

int32_t VrinAudio::CheckValid() const {
    if (!IsOpened() || generation_ != generationCurrent_) return INVALID_ID;
    // Folds positive answers into 0, so the result is either 0 or a negative code.
    return std::min(0, IsStream() ? vrin_is_valid(handle_, uniqueKey_) : vrin_buffer_is_valid(handle_, uniqueKey_));
}

/// The key that the engine now has for this sound's handle.
int32_t VrinAudio::EngineKey() const {
    return playType_ == PlayType::PCMFull ? vrin_buffer_unique_key(handle_) : vrin_get_unique_key(handle_);
}

void VrinAudio::BeginOpen(std::string uri, PlayType playType) {
    // Runs while the old handle and play type are still in place, since Close needs them to choose
    // between stopping and releasing.
    Close();
    uri_ = std::move(uri);
    playType_ = playType;
    // Ties the sound to the present generation, so an inert one becomes usable again by being
    // opened.
    generation_ = generationCurrent_;
}

int32_t VrinAudio::Load(float streamingLength) const {
    const char* text = uri_.empty() ? nullptr : uri_.c_str();
    const int32_t size = NativeStringTranslater::GetNativeStringSize(uri_);
    try {
        if (!IsStream()) return vrin_buffer_load_from_ov_oneshot_from_uri(text, size);

        // With the default settings a 30 s sound gives t = 0.5: 6 pages kept, 2 decoded ahead (2.5
        // cut) and 0.375 s in a page.
        const float t = StreamingConfig::GetT01(streamingLength);
        return vrin_buffer_load_from_ov_streaming_from_uri(
            text, size, StreamingConfig::GetBuffer(t), StreamingConfig::GetPreload(t), StreamingConfig::GetSeconds(t));
    } catch (const std::exception& exception) {
        Log::Print(LogType::Error, "VRIN:OPEN:NATIVE_STR_EXCEPT:{0}, URI:{1}, URI_SIZE:{2}", exception, uri_, size);
        return INVALID_ID;
    }
}

int32_t VrinAudio::CompleteOpen(int32_t ret) {
    if (ret < 0) {
        // A lack of room in the engine is returned to the caller without being logged or recorded.
        const bool engineIsFull =
            IsStream() ? ret == ERR_PLAY_FULL || ret == ERR_PLAY_BAD_CONTEXT : ret == ERR_LOAD_BUFFER_FULL;
        if (!engineIsFull) {
            Log::Print(LogType::Error, "VRIN:OPEN:FAILED:{0}, URI:{1}", ret, uri_);
            // Has to precede Close, which clears the URI and play type that the entry copies.
            AppendError("OPEN_ERROR:URI:{0}, TYPE:{1}, HANDLE:{2}, UKEY:{3}", ret);
        }
        Close();
        return ret;
    }

    // EngineKey looks the key up by this handle, so it is set first.
    handle_ = ret;
    const int32_t key = uniqueKey_ = EngineKey();
    if (key < 0) {
        Log::Print(LogType::Error, "VRIN:OPEN:INVALID_UKEY:{0}", key);
        Close();
        return key;
    }

    const VRINAUDIO_BUFFER_INFO& info = *(IsStream() ? vrin_streaming_info(handle_) : vrin_buffer_info(handle_));
    info_ = {info.pcmSize, info.frequency, info.channelCount, info.bitrate, info.secTimeLength, info.pcmSizePerSec};
    // Success is OK and not the handle, which is read through Handle().
    return OK;
}

int32_t VrinAudio::PlayStream(float volume, float offsetSeconds, bool loop) {
    const int32_t state = GetState(handle_);
    // A paused stream is reused as it is. A stopped one skips the rewind and is started anew. In
    // any other state the rewind decides: only after a seek is the stream paused and ready to
    // resume, while an untouched or reopened one still needs its first start, the latter under a
    // new handle_.
    const bool reuse = state == STATE_PAUSED ||
                       (state != STATE_STOPPED && RewindStreaming(true) == REWIND_STREAMING_RESULT::Succeed_Seek);
    if (!reuse) return vrin_streaming_play(handle_, loop, volume, offsetSeconds);

    // The settings are applied while the stream is paused, so nothing is heard with the old ones.
    SetVolume(handle_, volume);
    SetRepeat(handle_, loop);
    SetTime(handle_, offsetSeconds);
    Resume(handle_);
    return handle_;
}

void VrinAudio::AppendError(std::string_view format, int32_t ret) const {
    // The text is formatted only when errors are being recorded.
    if (Error::Enabled())
        Error::AppendByAudio(*this, ret, Engine::Format(format, uri_, playType_, handle_, uniqueKey_));
}

}  // namespace Vrin
