#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/vrinaudio/vrinaudio.h"
#include "platform/runtime/shared.h"

namespace Vrin {

namespace Plugin {
inline constexpr std::string_view Name = "vrinaudio";
}

/// How a sound is held: as one buffer with any number of plays, or as a stream that is its own play.
enum class PlayType { None, PCMFull, PCMStreaming, NetworkStreaming };

/// One sound of the audio engine, and the game's only way to that engine. Main thread only.
///
/// Nothing here throws: a failure is a negative code, false or null, and goes to Log. Whoever opens a sound closes it;
/// dropping it leaves it loaded and playing. Mount, CloseAll and Unmount make every earlier sound inert.
class VrinAudio {
public:
    using enum Code;
    using VRINAUDIO_BUFFER_INFO = ::VRINAUDIO_BUFFER_INFO;

    template <class T>
    class ClampedValue;
    template <class T>
    class MinMax;
    class StreamingConfig;
    class Log;
    class Error;

    enum class REWIND_STREAMING_RESULT { Succeed_Initial, Succeed_Seek, Succeed_Open, Failed };

    struct BufferInfo {
        int32_t samples = 0, frequency = 0, channels = 0, bitrate = 0;
        float totalSeconds = 0;
        int32_t pcmSizePerSec = 0;

        std::string ToString() const;
    };

    static bool IsSuccess(int32_t ret) { return ret >= 0; }
    static bool IsError(int32_t ret) { return ret < 0; }

    // The engine

    /// Device -1 is the default one.
    static int32_t Mount(int32_t maxBuffer, int32_t maxPlay, float defaultFramerate, int32_t selectedDevice = -1);
    static void Unmount();
    static int32_t CloseAll();
    /// Ends every play and stream; whole buffers stay open.
    static bool Reset();
    /// Call once a frame: feeds the streams and closes the one-shots that have ended.
    static int32_t Update(float deltaTime);
    static int32_t GenerationCurrent() { return generationCurrent_; }

    static bool IsActivate() { return vrin_is_activated(); }
    static bool IsAsync() { return vrin_is_async(); }
    static int32_t StartAsync(float asyncFramerate) { return vrin_async_start(asyncFramerate); }
    static void StopAsync() { vrin_async_stop(); }

    /// A gate over all plays: lifting it does not resume one that was paused by itself.
    static void PauseAll(bool pause) { vrin_pause_all(pause); }
    static int32_t StopAll();
    static int32_t StopPCMAll() { return vrin_stop_pcm_all(); }
    static void SetMasterVolume(float volume) { vrin_set_volume_master(volume); }

    static std::vector<std::string> GetDeviceList(int32_t& defaultIdx);
    static int32_t GetPlayCount() { return vrin_get_play_count(); }
    static int32_t GetPlayMax() { return vrin_get_play_max(); }
    static int32_t QueryIdleCount() { return vrin_query_idle_count(); }
    static int32_t GetPlayLimitMono();
    static int32_t GetPlayLimitStereo();

    // One-shots

    /// Null on failure. `streamingLength` is the expected length in seconds, by which a stream is sized.
    static Engine::Shared<VrinAudio> OpenOneshot(std::string_view uri, bool streaming, float streamingLength = 0);
    /// Streams a sound once and closes it when it ends. Returns the play id.
    static int32_t PlayOneshotStreaming(std::string_view uri, float volume, float panning, float offsetSeconds,
                                        float streamingLength);
    static void UpdateOneshotStreamings();
    /// Returns how many there were.
    static int32_t StopOneshotStreamings();

    // Plays, by id

    static bool Stop(int32_t playId);
    static bool Pause(int32_t playId);
    static bool Resume(int32_t playId);
    static bool SetVolume(int32_t playId, float volume);
    static bool SetRepeat(int32_t playId, bool repeat);
    static bool SetTime(int32_t playId, float seconds);
    static bool SetTime01(int32_t playId, float progress);
    static bool SetPanning(int32_t playId, float panning);
    static bool SetTag(int32_t playId, std::string_view tag);

    static bool IsRepeat(int32_t playId);
    /// What is being heard, in seconds. The three times are 0 for a play that has ended.
    static float GetTime(int32_t playId);
    static float GetTimeTotal(int32_t playId);
    static float GetTime01(int32_t playId);
    static float GetVolume(int32_t playId);
    static float GetPanning(int32_t playId);
    /// A STATE code; a stream that waits for data counts as playing.
    static int32_t GetState(int32_t playId);
    static std::optional<std::string> GetTag(int32_t playId);
    static int32_t GetUniqueKey(int32_t playId) { return vrin_get_unique_key(playId); }
    static int32_t GetPlayType(int32_t playId) { return vrin_get_play_type(playId); }
    static int32_t GetPlayIdToBufferId(int32_t playId) { return vrin_pcm_playid_to_bufferid(playId); }

    /// Ids are used again, so keep an id's unique key with it and ask before acting on it later.
    static bool IsValidPlay(int32_t playId, int32_t uniqueKey) { return vrin_is_valid(playId, uniqueKey) >= 0; }
    static bool IsValidStreaming(int32_t playId, int32_t uniqueKey) { return IsValidPlay(playId, uniqueKey); }
    static bool IsValidBuffer(int32_t bufferId, int32_t uniqueKey);

    // One sound

    VrinAudio() = default;
    VrinAudio(const VrinAudio&) = delete;
    VrinAudio& operator=(const VrinAudio&) = delete;

    /// Closes whatever was open first. The URI is taken by value, since it may be this sound's own.
    int32_t Open(std::string uri, bool streaming, float streamingLength = 0);
    int32_t OpenByNativeBuffer(const void* pcmBuffer, int32_t pcmSize, int32_t format, int32_t frequency);
    void Close();

    /// Returns the play id. A buffer starts one more play; a stream starts over, and is not panned.
    int32_t Play(float volume = 1, float panning = 0, float offsetSeconds = 0, bool loop = false);
    /// Leaves a stream ready at 0 s: with `reuse` by pausing and seeking if it can, else by opening it again.
    REWIND_STREAMING_RESULT RewindStreaming(bool reuse);

    const std::string& Uri() const { return uri_; }
    PlayType GetPlayType() const { return playType_; }
    /// The buffer id, or the stream's play id; -1 while closed.
    int32_t Handle() const { return handle_; }
    int32_t UniqueKey() const { return uniqueKey_; }
    const BufferInfo& Info() const { return info_; }
    int32_t Generation() const { return generation_; }
    bool IsOpened() const { return handle_ >= 0; }
    bool IsValid() const { return CheckValid() >= 0; }
    bool IsPreparePlay() const { return IsValid(); }

    std::string ToString() const;

private:
    bool IsStream() const { return playType_ == PlayType::PCMStreaming; }
    int32_t CheckValid() const;
    int32_t EngineKey() const;
    void BeginOpen(std::string uri, PlayType playType);
    int32_t Load(float streamingLength) const;
    int32_t CompleteOpen(int32_t ret);
    int32_t PlayStream(float volume, float offsetSeconds, bool loop);
    void AppendError(std::string_view format, int32_t ret) const;

    static inline int32_t generationCurrent_ = 0;

    int32_t generation_ = 0;
    std::string uri_;
    PlayType playType_ = PlayType::None;
    int32_t handle_ = INVALID_ID, uniqueKey_ = INVALID_ID;
    BufferInfo info_;
};

}  // namespace Vrin
