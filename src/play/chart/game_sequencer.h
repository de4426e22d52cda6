#pragma once

#include "audio/players/audio_sync_controller.h"
#include "native/brevant/records.h"
#include "platform/runtime/delegate.h"
#include "play/chart/game_context.h"

namespace Brevant {
class Player;
}

namespace Vrin {
class VrinAudio;
}

namespace Program::View::Content::Ingame::Play {

/// The clock of one medley step. It keeps the step's music in time with the chart, and offers every event that is in
/// view to its listener. The clock's values are those of the last update, seek or start.
class GameSequencer {
public:
    using SequencerType = Play::SequencerType;
    using StepInfoPtr = Engine::Shared<const GameContext::StepInfo>;
    using EventTypeCallback = Engine::Delegate<EventType(int32_t eventId)>;

    /// Answers whether the event is done with.
    using OnEventCallback = Engine::Delegate<bool(GameSequencer& sequencer, int32_t eventId)>;

    // Each sequencer hands these to its sync controller when it opens.
    static inline float AudioSyncDeltaTimeLow = 0.05f;
    static inline float AudioSyncDeltaTimeHigh = 0.03f;
    static inline float AudioSyncDeltaTimeHighest = 0.02f;
    static inline int32_t AudioSyncPriorityResetCount = 10;
    static inline int32_t AudioSyncMissingLimit = 10;
    static inline float AudioSyncRelax = 0.005f;
    static inline int32_t AudioSyncRelaxCount = 3;

    GameSequencer() = default;
    GameSequencer(const GameSequencer&) = delete;
    GameSequencer& operator=(const GameSequencer&) = delete;
    ~GameSequencer() { Close(); }

    /// A note falls for `noteVisibledTime` seconds, and for `noteVisibledTimeOrigin` at the lowest speed. The music may
    /// be missing.
    void Open(StepInfoPtr stepInfo, Engine::Shared<Vrin::VrinAudio> audio, float audioVolume, double noteVisibledTime,
              double noteVisibledTimeOrigin, EventTypeCallback getEventTypeCallback, OnEventCallback onEvent);
    void Close();

    /// Goes to the step's start in silence. Without `stop` the clock keeps its state.
    void Rewind(bool stop);

    /// Stays within the step's end. False when the clock is there already.
    bool Seek(int32_t tick);

    bool Play();
    bool Pause();
    void Stop();
    void End();

    /// Advances the clock, starts and corrects the music, and ends the step at its last tick.
    void Update();

    /// Offers the events from the first that is not done up to the top of the lanes. The round ends early when the
    /// listener stops, moves or closes the sequencer.
    void UpdateEvents(bool isDispatch);

    /// With `force`, a music that is out of step is moved at once.
    void UpdateAudioSync(bool force);

    bool IsOpened() const { return player_ != nullptr; }
    bool IsPlaying() const;
    bool IsPaused() const;
    bool IsStopped() const;
    bool IsEnded() const;

    int32_t Step() const { return stepInfo_ ? stepInfo_->Step() : -1; }
    const StepInfoPtr& StepInfo() const { return stepInfo_; }
    GameContext::Chart Context() const { return stepInfo_ ? stepInfo_->Context() : nullptr; }
    const Engine::Shared<Brevant::Player>& Player() const { return player_; }
    SequencerType GetSeqType() const { return seqType_; }
    EventType GetEventType(int32_t eventId) const;
    const OnEventCallback& OnEvent() const { return onEvent_; }
    int32_t PrevFirstEventId() const { return prevFirstEventId_; }

    // The clock.
    int32_t Tick() const { return clock_.tick; }
    double TickReal() const { return clock_.tickReal; }
    float Sec() const { return clock_.sec; }
    float DeltaSec() const { return clock_.deltaSec; }
    float Beat() const { return clock_.beat; }
    float Beat01() const { return clock_.beat01; }

    /// How far the present pair of beats has come: in beats, and as a fraction.
    float Beat02() const { return clock_.beat02; }
    float DoubleBeat01() const { return clock_.beat02 / 2; }

    /// The tempo at the step's start, which sets the speed of the notes throughout.
    double TicksPerSecond() const { return tempo_.ticksPerSecond; }
    double BeatsPerMinute() const { return tempo_.beatsPerMinute; }
    int32_t CurrentTempoTick() const { return tempo_.tick; }
    int32_t CurrentTempoTickEnd() const { return tempo_.tickEnd; }
    double CurrentTempoTime() const { return tempo_.time; }
    double CurrentTempoTimeEnd() const { return tempo_.timeEnd; }
    double CurrentTempoBeatsPerMinute() const { return tempo_.beatsPerMinute; }
    double CurrentTempoBeatsPerSecond() const { return tempo_.beatsPerSecond; }
    double CurrentTempoSecondsPerBeat() const { return tempo_.secondsPerBeat; }
    double CurrentTempoTicksPerSecond() const { return tempo_.ticksPerSecond; }
    double CurrentTempoSecondsPerTick() const { return tempo_.secondsPerTick; }

    /// The ticks that a note takes from the top of the lanes to the judgement line, and the tick now at the top.
    int32_t NoteVisibleDuration() const { return noteVisibleDuration_; }
    int32_t NoteVisibleStartTick() const { return noteVisibleStartTick_; }
    double NoteVisibleStartTickReal() const { return noteVisibleStartTickReal_; }

    /// The seconds after which a held long note shows its judgement again.
    float LongRepeatDuration() const { return longRepeatDuration_; }

    // The music (game_sequencer_music.cpp).
    const Engine::Shared<Vrin::VrinAudio>& Audio() const { return audio_; }
    int32_t AudioHandle() const { return audioHandle_; }
    int32_t AudioUniqueKey() const { return audioUniqueKey_; }
    bool IsStartAudio() const { return isStartAudio_; }
    bool IsValidAudio() const;
    bool IsPlayingAudio() const;

    /// Where on the chart the music starts, and where the music should be now, in seconds.
    float AudioStartTime() const { return audioStartTime_; }
    float AudioTime() const;

    float AudioVolume() const { return audioVolume_; }
    void SetAudioVolume(float volume);
    float AudioVolumeScale() const { return audioVolumeScale_; }
    void SetAudioVolumeScale(float scale);
    float AudioVolumeFinal() const { return audioVolume_ * audioVolumeScale_; }

private:
    struct Clock {
        int32_t tick = 0;
        double tickReal = 0;
        float sec = 0, deltaSec = 0;
        float beat = 0, beat01 = 0, beat02 = 0;
    };

    void ReadClock(bool withDelta);

    void ConfigureAudioSync();
    void UpdateAudio();
    void StartAudio();
    void PauseAudio();
    void ResumeAudio();
    void SilenceAudio();
    void ApplyAudioVolume();
    void LogAudioSyncHistory() const;

    StepInfoPtr stepInfo_;
    SequencerType seqType_ = SequencerType::Unknown;
    EventTypeCallback getEventTypeCallback_;
    OnEventCallback onEvent_;

    Engine::Shared<Brevant::Player> player_;
    Brevant::API::Tempo tempo_{};
    Clock clock_;

    int32_t noteVisibleDuration_ = 0;
    int32_t noteVisibleStartTick_ = 0;
    double noteVisibleStartTickReal_ = 0;
    float longRepeatDuration_ = 0;
    int32_t prevFirstEventId_ = -1;

    Engine::Shared<Vrin::VrinAudio> audio_;
    int32_t audioHandle_ = -1, audioUniqueKey_ = -1;
    float audioVolume_ = 1, audioVolumeScale_ = 1;
    float audioStartTime_ = 0;
    bool isStartAudio_ = false;
    Vrin::Wrapper::AudioSyncController audioSync_;
};

}  // namespace Program::View::Content::Ingame::Play
