// Operations on play ids.

#include <algorithm>

#include "audio/engine/log.h"
#include "audio/engine/native_string_translater.h"
#include "audio/engine/vrin_audio.h"

namespace Vrin {
namespace {

using NativeText::Encoding;

/// Whether the engine succeeded. A failure is logged, unless its code is `quiet` or only says that the play has ended.
template <class... Details>
bool Check(int32_t ret, Code quiet, std::string_view format, const Details&... details) {
    // Passing OK as `quiet` silences nothing more, since only negative codes get past the first
    // test. A quiet code still gives false.
    if (ret < 0 && ret != ERR_PLAY_NOT_PLAYING && ret != quiet)
        VrinAudio::Log::Print(LogType::Error, format, ret, details...);
    return ret >= 0;
}

float Reading(float value, float onceEnded, std::string_view format, int32_t playId) {
    // The engine returns its error codes through the same float as the reading. The cast cuts
    // toward zero, so a panning of -0.5 becomes 0 and is not taken for a code.
    const auto code = static_cast<int32_t>(value);
    if (code == ERR_PLAY_NOT_PLAYING) return onceEnded;

    // Only panning has negative values of its own, and those stop at -1.
    if (value < -1) VrinAudio::Log::Print(LogType::Error, format, code, playId);
    // Other error codes are passed on as they came, so a caller can meet a negative time or
    // volume.
    return value;
}

}  // namespace

bool VrinAudio::Stop(int32_t playId) {
    return Check(vrin_stop(playId), ERR_STREAMING_NOT_PLAYING, "VRIN:SET_STOP_FAILED:{0}, PID:{1}", playId);
}

bool VrinAudio::Pause(int32_t playId) {
    // A stream that is not playing gives false without a log entry. RewindStreaming relies on that
    // false to open the stream again instead.
    return Check(vrin_pause(playId), ERR_STREAMING_NOT_PLAYING, "VRIN:SET_PAUSE_FAILED:{0}, PID:{1}", playId);
}

bool VrinAudio::Resume(int32_t playId) {
    return Check(vrin_resume(playId), ERR_STREAMING_NOT_PLAYING, "VRIN:SET_RESUME_FAILED:{0}, PID:{1}", playId);
}

bool VrinAudio::SetVolume(int32_t playId, float volume) {
    return Check(vrin_set_volume(playId, volume), OK, "VRIN:SET_VOLUME_FAILED:{0}, PID:{1}, VOLUME:{2}", playId,
                 volume);
}

bool VrinAudio::SetRepeat(int32_t playId, bool repeat) {
    // Setting the loop on a play that has already stopped fails quietly.
    return Check(vrin_set_repeat(playId, repeat), ERR_PLAY_ALREADY_STOPPED,
                 "VRIN:SET_LOOP_FAILED:{0}, PID:{1}, LOOP:{2}", playId, repeat);
}

bool VrinAudio::SetTime(int32_t playId, float seconds) {
    return Check(vrin_set_time(playId, seconds), OK, "VRIN:SET_TIME_FAILED:{0}, PID:{1}, SECONDS:{2}", playId, seconds);
}

bool VrinAudio::SetTime01(int32_t playId, float progress) {
    return Check(vrin_set_time01(playId, progress), OK, "VRIN:SET_TIME_01_FAILED:{0}, PID:{1}, PROGRESS:{2}", playId,
                 progress);
}

bool VrinAudio::SetPanning(int32_t playId, float panning) {
    return Check(vrin_set_panning(playId, panning), OK, "VRIN:SET_PANNING_FAILED:{0}, PID:{1}, PANNING:{2}", playId,
                 panning);
}

bool VrinAudio::SetTag(int32_t playId, std::string_view tag) {
    const int32_t size = NativeStringTranslater::GetNativeStringSize(tag);
    try {
        // The size counts the NUL, so the tag "bgm" gets 4 zeroed bytes. An empty tag has size 0
        // and is passed on with that size.
        std::string text(size, '\0');
        NativeStringTranslater::SetNativeString(text.data(), size, tag, Encoding::Ascii);
        // A refusal by the engine is only returned; unlike in the setters above, it is not logged.
        return vrin_set_tag(playId, text.data(), size) >= 0;
    } catch (const std::exception& exception) {
        Log::Print(LogType::Error, "VRIN:SET_TAG_EXCEPT:{0}, PID:{1}, TAG:{2}, TAG_SIZE:{3}", exception, playId, tag,
                   size);
        return false;
    }
}

bool VrinAudio::IsRepeat(int32_t playId) {
    const int32_t ret = vrin_is_repeat(playId);
    // False means either that the play does not loop or that the question failed.
    return Check(ret, OK, "VRIN:IS_LOOP_FAILED:{0}, PID:{1}", playId) && ret > 0;
}

float VrinAudio::GetTime(int32_t playId) {
    return Reading(vrin_get_time(playId), 0, "VRIN:GET_TIME_FAILED:{0}, PID:{1}", playId);
}

float VrinAudio::GetTimeTotal(int32_t playId) {
    return Reading(vrin_get_time_total(playId), 0, "VRIN:GET_TIME_TOTAL_FAILED:{0}, PID:{1}", playId);
}

float VrinAudio::GetTime01(int32_t playId) {
    return Reading(vrin_get_time01(playId), 0, "VRIN:GET_TIME_01_FAILED:{0}, PID:{1}", playId);
}

float VrinAudio::GetVolume(int32_t playId) {
    // A play that has ended gives the error code here and not 0, which keeps it apart from one
    // that is merely muted.
    return Reading(vrin_get_volume(playId), ERR_PLAY_NOT_PLAYING, "VRIN:GET_VOLUME_FAILED:{0}, PID:{1}", playId);
}

float VrinAudio::GetPanning(int32_t playId) {
    // As with the volume, 0 would be a valid answer, so an ended play gives the error code.
    return Reading(vrin_get_panning(playId), ERR_PLAY_NOT_PLAYING, "VRIN:GET_PANNING_FAILED:{0}, PID:{1}", playId);
}

int32_t VrinAudio::GetState(int32_t playId) {
    const int32_t state = vrin_get_state(playId);
    // An invalid play is not logged but its code is still returned. Callers such as
    // UpdateOneshotStreamings use the negative value to see that a stream is gone.
    if (state != ERR_PLAY_INVALID_PLAY)
        Check(state, ERR_STREAMING_NOT_PLAYING, "VRIN:GET_STATE_FAILED:{0}, PID:{1}", playId);
    // PlayStream and RewindStreaming therefore treat a stream that has run out of data like any
    // running one, and pause and seek it.
    return state == STATE_STREAMING_BUFFER_EMPTY ? STATE_PLAYING : state;
}

std::optional<std::string> VrinAudio::GetTag(int32_t playId) {
    // A play whose tag has size 0 gives none, not an empty text.
    return NativeStringTranslater::GetManagedString(vrin_get_tag(playId), vrin_get_tag_size(playId), Encoding::Ascii);
}

}  // namespace Vrin
