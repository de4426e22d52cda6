/*
 * Turns failed opens and plays into entries that hold the sound's state and the time, and writes
 * an entry as one line of JSON text.
 */
#include "audio/engine/error.h"

#include "platform/runtime/format.h"

namespace Vrin {

std::string ErrorData::ToString() const {
    return Engine::Format(R"({{"msg":"{0}","ret":{1},"playType":"{2}","handle":{3},"uri":"{4}","time":"{5}"}})", msg,
                          ret, playType, handle, uri, time.ToShortDateString());
}

void VrinAudio::Error::AppendByAudio(const VrinAudio& audio, int32_t ret, std::string msg) {
    // Copies the type, handle and URI out of the sound, so the entry outlives a later Close.
    Append({std::move(msg), ret, audio.GetPlayType(), audio.Handle(), audio.Uri(), Engine::DateTime::Now()});
}

ErrorData VrinAudio::Error::Get(int32_t index) {
    return index >= 0 && index < Count() ? errors_[index] : ErrorData{};
}

}  // namespace Vrin
