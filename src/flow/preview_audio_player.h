#pragma once

#include <vector>

#include "content/music/music.h"
#include "platform/runtime/routine.h"

namespace Ext::Async {
class CancellableSignal;
}
namespace Vrin {
class VrinAudio;
}

namespace Program::Presents::Helper {

/// Plays the previews of some pieces one after another, round and round, each faded in and out. Times are in seconds.
class PreviewAudioPlayer : public Engine::Tracked {
public:
    using Music = Model::Service::Content::Music;
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;

    PreviewAudioPlayer() = default;
    ~PreviewAudioPlayer() { Close(); }

    /// Closes, then opens every piece, ready for Play. Cancelling `signal` closes the player, and closing cancels it.
    /// `crossFadeStart` is the share of a piece's fade-out after which the next one starts.
    void Reset(Signal signal, float crossFadeStart, std::vector<Engine::Shared<Music>> playList);
    /// Both wrap the index.
    void Play(int startIndex);
    void PlayNext(int index);
    void Stop();
    void Pause(bool pause);
    /// Keeps the pause and the master volume.
    void Close();
    /// Fades the master volume out, and leaves it at 0.
    void CloseWithFO(float duration);

    int Count() const { return static_cast<int>(playList_.size()); }
    bool IsAvailable() const { return !playList_.empty(); }
    int CurrentIndex() const { return index_; }
    bool IsPlaying() const { return isPlaying_ && !isFO_; }
    bool IsPaused() const { return paused_; }
    bool IsCloseWithFO() const { return isFO_; }
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume) { masterVolume_ = volume; }

    // Of one piece; null, 0 or false outside the list.

    Engine::Shared<Vrin::VrinAudio> GetAudio(int index) const;
    Engine::Shared<Music> GetMusic(int index) const;
    float GetTimeLength(int index) const;
    float GetNextWait(int index) const { return PreviewOf(index).nextTerm; }
    bool IsReallyPlaying(int index) const;

    // Also 0 for a piece without sound, and while the player is stopped.

    /// The place in the audio file, within the preview.
    float GetTime(int index) const;
    float GetLocalTime(int index) const;
    float GetNormalizedTime(int index) const;
    /// The fades alone, without the master volume.
    float GetOriginalVolume(int index) const;
    float GetVolume(int index) const { return GetOriginalVolume(index) * masterVolume_; }

private:
    static Engine::Routine Run(Engine::Ref<PreviewAudioPlayer> player, Signal signal, int generation);

    Music::BgmInfo PreviewOf(int index) const;
    bool HasPlay(int index) const;
    int32_t PlayOf(int index) const;
    float FadeOutProgress(int index) const;
    void Rewind(int index);
    void Advance();
    void FadeOut();
    void UpdatePieces();

    std::vector<Engine::Shared<Music>> playList_;
    std::vector<Engine::Shared<Vrin::VrinAudio>> audios_;  ///< Null for a piece that could not be opened.
    int index_ = 0;
    bool isPlaying_ = false;
    bool paused_ = false;
    float crossFadeStart_ = 0;
    float masterVolume_ = 1;
    float waitTime_ = 0;  ///< Since the end of the only piece.

    bool isFO_ = false;
    float startTimeFO_ = 0, durationTimeFO_ = 0, startMasterVolumeFO_ = 0;

    Signal prevSignal_;
    int generation_ = 0;  ///< Ends the task of an earlier Reset, whatever its signal says.
};

}  // namespace Program::Presents::Helper
