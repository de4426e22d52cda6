// The engine as a whole, and the one-shot streams that it owns.

#include "audio/engine/log.h"
#include "audio/engine/native_string_translater.h"
#include "audio/engine/vrin_audio.h"

namespace Vrin {
namespace {

// Keeps the streams alive and known until they end, because the caller of PlayOneshotStreaming
// gets only a play id.
constinit std::vector<Engine::Shared<VrinAudio>> oneshotStreamings;

}  // namespace

int32_t VrinAudio::Mount(int32_t maxBuffer, int32_t maxPlay, float defaultFramerate, int32_t selectedDevice) {
    // Raised before the engine starts, so earlier sounds become inert even if starting fails.
    ++generationCurrent_;

    int32_t ret = INVALID_ID;
    Log::Guard("VRIN:MOUNT:INIT_EXCEPT:{0}", [&] {
        ret = selectedDevice == -1 ? vrin_init(maxBuffer, maxPlay, defaultFramerate)
                                   : vrin_init_advanced(selectedDevice, maxBuffer, maxPlay, defaultFramerate);
    });
    // After an exception ret is still INVALID_ID, so this line is logged as well.
    if (ret < 0) Log::Print(LogType::Error, "VRIN:MOUNT:INIT_FAILED:{0}, AL_ERR:{1}", ret, vrin_error_al());
    return ret;
}

void VrinAudio::Unmount() {
    Log::Guard("VRIN:UNMOUNT_EXCEPT_1:{0}", CloseAll);
    // Guarded apart from CloseAll, so the engine is terminated even if that throws. The generation
    // is then raised again, whether or not CloseAll got that far.
    Log::Guard("VRIN:UNMOUNT_EXCEPT_3:{0}", vrin_terminate);
    ++generationCurrent_;
}

int32_t VrinAudio::CloseAll() {
    // Must precede the new generation: Close leaves the engine alone for a sound of an earlier
    // one, so these streams would not be stopped.
    StopOneshotStreamings();
    ++generationCurrent_;
    return vrin_buffer_release_all();
}

bool VrinAudio::Reset() {
    // Dropping the sounds does not stop them; the reset below ends their plays.
    oneshotStreamings.clear();
    return vrin_reset() >= 0;
}

int32_t VrinAudio::Update(float deltaTime) {
    // Skipped, with result 0, while the engine is inactive or updates asynchronously. The
    // one-shots are swept in each case.
    const int32_t ret = IsActivate() && !IsAsync() ? vrin_update(deltaTime) : 0;
    UpdateOneshotStreamings();
    return ret;
}

int32_t VrinAudio::StopAll() {
    StopOneshotStreamings();
    return vrin_stop_all();
}

std::vector<std::string> VrinAudio::GetDeviceList(int32_t& defaultIdx) {
    using namespace NativeStringTranslater;
    if (vrin_device_get_count() == 0) vrin_device_info_load();

    std::vector<std::string> names;
    for (int32_t i = 0; i < vrin_device_get_count(); ++i) {
        const char* name = vrin_device_get_name(i);
        // An unreadable name is kept as an empty text, so that positions in the list still match
        // device numbers and defaultIdx.
        names.push_back(GetManagedString(name, GetManagedStringSize(name)).value_or(""));
    }
    defaultIdx = vrin_device_get_default();
    return names;
}

int32_t VrinAudio::GetPlayLimitMono() {
    // An error code becomes a limit of 0.
    return std::max(0, vrin_device_selected_play_limit_mono());
}

int32_t VrinAudio::GetPlayLimitStereo() {
    return std::max(0, vrin_device_selected_play_limit_stereo());
}

bool VrinAudio::IsValidBuffer(int32_t bufferId, int32_t uniqueKey) {
    return vrin_buffer_is_valid(bufferId, uniqueKey) >= 0;
}

Engine::Shared<VrinAudio> VrinAudio::OpenOneshot(std::string_view uri, bool streaming, float streamingLength) {
    auto audio = Engine::MakeShared<VrinAudio>();
    if (audio->Open(std::string(uri), streaming, streamingLength) < 0) return {};
    return audio;
}

int32_t VrinAudio::PlayOneshotStreaming(std::string_view uri, float volume, float panning, float offsetSeconds,
                                        float streamingLength) {
    const auto audio = OpenOneshot(uri, true, streamingLength);
    if (!audio) return INVALID_ID;

    const int32_t playId = audio->Play(volume, panning, offsetSeconds, false);
    // Takes the first failure of the two: a negative play id, or else a negative key. The stream
    // must then be closed by hand, since dropping it would leave it loaded.
    if (const int32_t failure = playId < 0 ? playId : GetUniqueKey(playId); failure < 0) {
        audio->Close();
        return failure;
    }
    oneshotStreamings.push_back(audio);
    return playId;
}

void VrinAudio::UpdateOneshotStreamings() {
    std::erase_if(oneshotStreamings, [](const Engine::Shared<VrinAudio>& audio) {
        // The key is checked first, because the id may meanwhile belong to another play whose
        // state would say nothing about this stream.
        if (IsValidStreaming(audio->Handle(), audio->UniqueKey()) && GetState(audio->Handle()) >= 0) return false;
        audio->Close();
        return true;
    });
}

int32_t VrinAudio::StopOneshotStreamings() {
    // Includes streams that ended since the last update and are still in the list.
    const auto count = static_cast<int32_t>(oneshotStreamings.size());
    for (; !oneshotStreamings.empty(); oneshotStreamings.pop_back()) oneshotStreamings.back()->Close();
    return count;
}

}  // namespace Vrin
