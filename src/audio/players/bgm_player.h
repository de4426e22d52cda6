#pragma once

#include "audio/engine/vrin_audio.h"
#include "audio/players/base_paths.h"
#include "platform/runtime/delegate.h"

namespace Vrin::Wrapper {

/// Plays background music: any number of entries at once, each with a region, fades and a pause between passes. A
/// music is known by its path type and name. Times are seconds. While closed, everything answers false or null.
class BgmPlayer {
public:
    /// What a running fade-out leads to.
    enum class FadeAction { None, Pause, Stop };

    /// An entry; see bgm_data.h.
    class Data;
    using Entry = Engine::Shared<Data>;
    using DeltaTimeCallback = Engine::Delegate<float()>;

    /// Throws when there is no list at all.
    static void Open(std::optional<std::vector<BasePaths::Element>> basePaths);
    /// Stops everything at once, and forgets the delta-time callback.
    static void Close();
    static bool IsCreated() { return GetBasePaths() != nullptr; }
    static const BasePaths* GetBasePaths();

    /// The clock of the pauses between passes. Without one there is no pause.
    static DeltaTimeCallback GetDeltaTimeCallback();
    static void SetGetDeltaTimeCallback(DeltaTimeCallback callback);

    /// Each is clamped to 0..1.
    static float MasterVolume();
    static void SetMasterVolume(float volume);
    static float SecondaryMasterVolume();
    static void SetSecondaryMasterVolume(float volume);
    static float GetTotalMasterVolume() { return MasterVolume() * SecondaryMasterVolume(); }

    /// Plays `startTime`..`endTime` (0: to the end), and with `loop` again after `waitTerm` (negative: never). A music
    /// that has already started is returned as it is. Without `useBaseFolder` the name is the location.
    static Entry Play(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming, bool loop,
                      float volume, float startTime, float endTime, float fadeInTime, float fadeOutTime,
                      float waitTerm);
    /// As Play, after StopAll(force, stopFadeTime) over the other entries.
    static Entry PlaySingle(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming, bool loop,
                            float volume, float startTime, float endTime, float fadeInTime, float fadeOutTime,
                            float waitTerm, float stopFadeTime, bool force);

    /// Keeps the music as an entry that waits to be played.
    static bool Preload(int32_t pathType, const std::string& name, bool useBaseFolder, bool streaming);
    /// The entry takes the sound over, so no location is worked out.
    static bool PreloadWithExternal(Engine::Shared<VrinAudio> audio, int32_t pathType, const std::string& name,
                                    bool useBaseFolder);

    /// Removes the entry, after a fade if `fadeTime` is above 0. False when it had no play left to stop.
    static bool Stop(int32_t pathType, std::string_view name, float fadeTime);
    static bool Stop(int32_t index, float fadeTime);
    /// Without `force`, entries that are already fading towards a stop are left alone.
    static void StopAll(bool force, float fadeTime);

    /// True only when the play was paused or resumed at once; with a fade the answer is false.
    static bool Pause(int32_t pathType, std::string_view name, float fadeTime);
    static bool Pause(int32_t index, float fadeTime);
    static bool Resume(int32_t pathType, std::string_view name, float fadeTime);
    static bool Resume(int32_t index, float fadeTime);
    static void PauseAll(float fadeTime);
    /// Each entry returns to its own volume, whatever `resumeVolume` says.
    static void ResumeAll(float fadeTime, float resumeVolume = 1);

    /// Whether the music has an entry, in whatever state.
    static bool IsPlaying(int32_t pathType, std::string_view name);
    static FadeAction GetFadeAction(int32_t pathType, std::string_view name);
    static FadeAction GetFadeAction(int32_t index);
    static int32_t Count();
    /// Oldest first; null for an index out of range.
    static Entry GetAt(int32_t index);

    /// Call once a frame.
    static void Update();
};

}  // namespace Vrin::Wrapper
