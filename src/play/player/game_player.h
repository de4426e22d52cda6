#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio/players/audio_list.h"
#include "foundation/containers/cached_list.h"
#include "platform/runtime/math.h"
#include "play/chart/game_context.h"
#include "play/judging/judgement_formula_data.h"
#include "play/play_types.h"
#include "toolkit/animation/interpolator.h"
#include "toolkit/components/managed_component.h"

namespace Engine {
class Texture;
}

namespace Ext::Quelt3D::UI {
class CustomSpritePack;
class UIAnim;
namespace Pool {
class UIAnimImageCache;
}
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play {

class GameBackground;
class GameIntro;
class GameRecorder;
class GameSequencer;
class GameTrack;
class GameUI;
class TrackInfo;

namespace Pool {
class LineEndPool;
class LinePool;
class NotePool;
}  // namespace Pool

namespace Unit {
class GameLeague;
class GameMission;
class GameTouches;
class TouchHandleEx;
}  // namespace Unit

/// Runs one play: follows the chart clock, lets the notes fall, matches touches to them, judges them, and drives the
/// track, the heads-up display, the background and the intro. A frame of it allocates nothing.
///
/// Without an open play every operation does nothing. Any callback may pause, stop, rewind or close the play.
/// The source is split by concern, as the sections below are.
class GamePlayer : public Ext::Quelt3D::UI::ManagedUIComponent,
                   public Vrin::Wrapper::IAudioListable,
                   public Vrin::Wrapper::IAudioListPlayable {
public:
    enum class State { None, Stopped, Intro, Wait, Playing, Paused, End };

    /// The entries of the sound list.
    enum class SFX { IntroClap, Pause };

    using JudgementFormulaData = Play::JudgementFormulaData;
    using Formula = Engine::Shared<JudgementFormulaData>;
    using TexturePtr = Engine::Shared<Engine::Texture>;
    class Note;

    /// What a medley step needs besides its chart.
    struct StepBundleData {
        Engine::Shared<Vrin::VrinAudio> audio;
        std::string name, title;  ///< For the music label.
        bool master = false;

        /// The share of the next step's intro that is left to run when this step ends.
        float crossfadeTiming = 0.2f;
    };

    struct NextStepTiming {
        int32_t medleyChangeTick = 0;  ///< The tick of a step at which the next one starts.
    };

    /// Times are seconds of the chart.
    struct RollbackResult {
        bool valid = false;
        float offset = -1;
        float position = 0, positionPrev = 0;
        float additionalWaitTime = 0;  ///< The part of the way back that lies before the chart's start.

        void Clear() { *this = {}; }
        bool IsValid() const { return valid; }
        std::string ToString() const;
    };

    // Set by the scene.
    Engine::Ref<GameTrack> track;
    Engine::Ref<GameUI> ui;
    Engine::Ref<GameBackground> bg;
    Engine::Ref<GameIntro> intro;  ///< May be absent.
    Engine::Ref<Unit::GameTouches> touches;
    std::vector<Engine::Ref<Ext::Quelt3D::UI::UIAnim>> allAnims;
    std::vector<Engine::Ref<Ext::Quelt3D::UI::CustomSpritePack>> packs;  ///< The piano skins.
    TexturePtr packTextureBlank;
    int32_t currentPack = -1;
    Ext::Quelt3D::Interpolator medleyFadeIn, medleyFadeOut;

    // Open publishes these into the class-wide values below. A rate is a depth: 0 at the top, 1 on the judgement line.
    Formula basicJudgeFormula = Engine::MakeShared<JudgementFormulaData>();
    Formula chainJudgeFormula = Engine::MakeShared<JudgementFormulaData>();
    Formula longJudgeFormula = Engine::MakeShared<JudgementFormulaData>();
    Formula longChainJudgeFormula = Engine::MakeShared<JudgementFormulaData>();
    float noteAvailableRate = 0.5f;      ///< Beyond it a note can be missed.
    float noteTouchableRate = 0.7f;      ///< Beyond it a note can be touched,
    float noteTouchableEndRate = 1.2f;   ///< until its end is here.
    float noteDisappearRate = 1.3f;      ///< Where a judged note is removed.
    float longInputSafeDistance = 0.3f;  ///< How far a holding finger may stray, in widths of the touch area.
    float longSucceedDuration = 0.667f;  ///< The held share of a long note that keeps its head's judgement,
    float longTier1Duration = 0.5f;      ///< and the share that still gives `Tier1`.

    float noteCutout = 0.2f;  ///< The depth at which a note is first drawn.

    // What notes and judgement read. The set-up of a play overwrites them after Open.
    static inline Formula BasicJudgeFormula, ChainJudgeFormula, LongJudgeFormula, LongChainJudgeFormula;
    static inline float NoteAvailableRate = 0, NoteTouchableRate = 0, NoteTouchableEndRate = 0, NoteDisappearRate = 0;
    static inline float LongInputSafeDistance = 0, LongSucceedDuration = 0, LongTier1Duration = 0;

    // Callbacks.
    Engine::Action OnPause;
    Engine::Action onReset;
    Engine::Delegate<void(int32_t step)> onNextStep;
    Engine::Delegate<void(int32_t step, bool isFirst)> onPlayIntro;
    Engine::Delegate<void(int32_t step)> onStartPlaying;
    Engine::Delegate<void(int32_t step, Judgement judgement)> onJudgementListener;

    // Opening and closing (game_player.cpp).

    /// Takes one bundle for each step. `speed` counts from 1 and is held within `noteDropTimes`, the seconds that a
    /// note takes to fall at each speed. Without a context or a recorder the player stays closed.
    void Open(Engine::Shared<GameContext> gameCtx, Engine::Shared<GameRecorder> gameRec,
              std::vector<StepBundleData> stepBundleDatas, int32_t speed, std::span<const double> noteDropTimes,
              NoteVisibleOption noteVisibleOption, Engine::Color floorWideSideColor);
    void Close();

    /// Seconds by which notes are judged, and drawn, later than the chart says.
    void SetSync(float touchSync, float musicSync);
    float GetTouchSync() const { return touchSync_; }
    float GetMusicSync() const { return musicSync_; }

    /// The sizes of the boxes within which a touch aims at a note, and at a long note's body.
    void SetAutoAimSize(Engine::Vec2 note, Engine::Vec2 longNote);

    bool IsOpened() const { return state_ != State::None; }
    const Engine::Shared<GameContext>& GetGameContext() const { return gameCtx_; }
    const Engine::Shared<GameRecorder>& GetGameRecorder() const { return gameRec_; }
    int32_t Speed() const { return speed_; }
    const std::vector<double>& NoteDropTimes() const { return noteDropTimes_; }
    NoteVisibleOption GetNoteVisibleOption() const;
    const Engine::Ref<Unit::GameTouches>& Touches() const { return touches; }

    /// Seconds of the clock that charts run on.
    static double GetSystemTime();

    /// -1 while closed.
    int32_t Step() const { return step_; }
    int32_t StepCount() const { return static_cast<int32_t>(steps_.size()); }
    int32_t StepLast() const { return StepCount() - 1; }
    float CurrentSeconds() const;
    SequencerType CurrentPlayType() const;
    bool CurrentMaster() const;

    // Out of range each look-up gives null, nothing or `None`.
    Engine::Shared<const GameContext::StepInfo> GetStepInfo(int32_t step) const;
    const StepBundleData* GetStepBundleData(int32_t step) const;
    GameSequencer* GetGameSequencer(int32_t step) const;
    GameSequencer* GetGameSequencerCurrent() const { return GetGameSequencer(step_); }
    GameSequencer* GetGameSequencerPrev() const { return GetGameSequencer(step_ - 1); }
    GameSequencer* GetGameSequencerNext() const { return GetGameSequencer(step_ + 1); }
    std::span<Note> GetNotes(int32_t step) const;
    Note* GetNote(int32_t step, int32_t noteId) const;
    std::span<Note* const> GetNotes4EventId(int32_t step) const;
    Note* GetNoteByEventId(int32_t step, int32_t eventId) const;
    Judgement GetNoteJudgement(int32_t step, int32_t noteId) const;

    /// The event id of the last step's last playable note.
    int32_t LastNoteId() const;

    // Running (game_player_running.cpp).

    /// Starts or resumes; with `isFirst` and UseIntro, by way of the intro.
    bool Play(bool isFirst);

    /// During the first intro it only freezes that.
    bool Pause();
    void Stop();
    void End();

    /// Back to the start with an empty record, in the same state.
    void Rewind();
    void SkipIntro();
    void OnClickPause();

    State GetState() const { return state_; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsIntro() const { return state_ == State::Intro; }
    bool IsWaiting() const { return state_ == State::Wait; }
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsEnded() const { return state_ == State::End; }

    bool UseIntro() const { return useIntro_; }
    void SetUseIntro(bool use) { useIntro_ = use; }

    /// The rest between the intro and the play.
    uint64_t WaitMs() const { return waitMs_; }
    void SetWaitMs(uint64_t milliseconds) { waitMs_ = milliseconds; }

    /// A staged collection frees unused assets at a quiet moment, and holds the play's updates back for its length.
    bool RequestGC() const { return requestGC_ > 0; }
    void SetRequestGC(bool request);
    int32_t RequestNumOfCollectGarbages() const { return requestNumOfCollectGarbages_; }
    void SetRequestNumOfCollectGarbages(int32_t frames) { requestNumOfCollectGarbages_ = frames; }

    bool IsRendering() const { return isRendering_; }
    void SetIsRendering(bool rendering) { isRendering_ = rendering; }
    bool IsAutoPlay() const { return isAutoPlay_; }
    void SetIsAutoPlay(bool autoPlay) { isAutoPlay_ = autoPlay; }

    // Moving the clock (game_player_seeking.cpp).

    /// Goes back `offset` seconds for a pause, and lets the unjudged notes fall again. Unless forced, it counts from
    /// the start of a long note that is being held.
    RollbackResult Rollback(float offset, bool force);
    /// Brings the current step up to the clock without raising its events, as a rollback does first, and gives its
    /// seconds then: the time from which a rollback that follows in the same frame counts back.
    float SettleCurrentSeconds();

    /// Goes forward `offset` seconds, into later steps if need be. With `dispatch` the notes passed are missed at once.
    void SetOffset(float offset, bool dispatch);

    // Sound (game_player_sound.cpp).

    void SetAudios(Engine::Shared<Vrin::Wrapper::AudioList> audios) override { audios_ = std::move(audios); }
    Engine::Shared<Vrin::Wrapper::AudioList> Audios() const override { return audios_; }
    int32_t PlayAudio(int32_t id, float volume) override;

    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

    /// A stutter ducks the music: down to its volume, a rest there, and up again. Times are seconds.
    void PlayMusicStutter();
    void StopMusicStutter();
    bool IsPlayingMusicSutter() const { return musicStutterPlayTime_ >= 0; }
    float MusicStutterVolume() const { return musicStutterVolume_; }
    void SetMusicStutterVolume(float volume) { musicStutterVolume_ = volume; }
    float MusicStutterDownTime() const { return musicStutterDownTime_; }
    void SetMusicStutterDownTime(float seconds) { musicStutterDownTime_ = seconds; }
    float MusicStutterUpDelay() const { return musicStutterUpDelay_; }
    void SetMusicStutterUpDelay(float seconds) { musicStutterUpDelay_ = seconds; }
    float MusicStutterUpTime() const { return musicStutterUpTime_; }
    void SetMusicStutterUpTime(float seconds) { musicStutterUpTime_ = seconds; }

    // Touch matching (game_player_touches.cpp).

    /// Lets this frame's touches press the lanes.
    void UpdateTouches();

    /// The touchable note that a point in lane coordinates aims at, or null.
    Note* PosToNote(Engine::Vec2 trackPos, bool isSlidableOnly) const;

    // Judging (game_player_judging.cpp). A delta is the note's time less the present, so positive while early.

    /// Null for what is no note.
    static const JudgementFormulaData* GetJudgeFormula(const Note& note);

    /// Judges a touchable note if its lane's press allows it. These two tell whether it was judged.
    bool UpdateNoteJudgement(const GameSequencer& sequencer, Note& note);
    bool ProcessNoteJudgement(const GameSequencer& sequencer, Note& note, TrackInfo& trackInfo);

    /// Applies a judgement and shows it. Only the head of a long note is not final.
    void OnJudgement(Note& note, Judgement judge, float deltaSec, bool isFinal);

    /// Keeps, records and reports a judgement. True for a new maximum combo.
    bool ApplyJudgement(Note& note, Judgement judge, float deltaSec, bool isFinal);

    /// Logs a note that should not be where it is, and makes it a miss.
    void OnBadNote(Note& note, std::string_view comment);

    /// Judges every open note, unheard by the listener. `timingRate` runs from the earliest touch (0) to the latest
    /// (1).
    void FillMissingNotes(float timingRate, float posRate);

    /// Shows the items in use; a shield above 0 also becomes the number of misses that are forgiven.
    void SetItems(uint32_t energy, uint32_t shield);
    uint32_t Shield() const { return shield_; }

    // Displays and effects (game_player_displays.cpp).

    void PlayJudgeFx(Judgement judge, float deltaSeconds, uint32_t combo, bool isLong);
    void PlayHitEffect(int32_t lane, bool first);
    Engine::Ref<Ext::Quelt3D::UI::Pool::UIAnimImageCache> PlayLongHitEffect(int32_t lane);
    void PlayGuardEffect(int32_t lane);

    void SetBgmText(const std::string& name, const std::string& title);
    void SetBgmTextEmpty();
    void ShowInformations(int32_t speed, NoteVisibleOption visible, SequencerType seqType, bool master);
    GameLayout GetGameLayout() const;
    void ResetGameLayout(GameLayout gameLayout, bool hasMission);

    void InitLifeRange(std::vector<Unit::EnergyRange> lifeRanges);

    /// InitLifeValue jumps, SetLifeValue glides.
    void InitLifeValue(float value);
    float LifeValue() const;
    void SetLifeValue(float value);
    bool LifeActive() const;
    void SetLifeActive(bool active);
    bool StarActive() const;
    void SetStarActive(bool active);
    int32_t NoMissCount() const;
    void SetNoMissCount(int32_t count);
    int32_t NoMissValue() const;
    void SetNoMissValue(int32_t value);
    Engine::Ref<Unit::GameMission> Mission() const;
    Engine::Ref<Unit::GameLeague> League() const;

    const Engine::Ref<GameIntro>& Intro() const { return intro; }
    bool ReadyToIntro() const;
    void SetReadyToIntro(bool ready);
    bool DangerEffect() const;
    void SetDangerEffect(bool on);
    void UpdateMask();

    Engine::Ref<Pool::NotePool> NoteRenderPool() const;
    Engine::Ref<Pool::LinePool> LineRenderPool() const;
    Engine::Ref<Pool::LineEndPool> LineEndRenderPool() const;

    // Piano skins (game_player_skins.cpp).

    int32_t PackCapacity() const { return static_cast<int32_t>(packs.size()); }
    Engine::Ref<Ext::Quelt3D::UI::CustomSpritePack> GetPack(int32_t index) const;
    bool RebuildPack(int32_t index, TexturePtr background, TexturePtr trackTexture, TexturePtr trackEffect);
    bool RebuildFromSelfPack(int32_t index, int32_t sourceIndex);

    /// Lays the pack's pictures on the background.
    bool ApplyPack(int32_t index, bool force);

protected:
    void WhenStarted() override;
    void EachFrame() override { UpdateFrame(); }
    void WhenDestroyed() override { Close(); }

private:
    struct StepPlay;
    using NoteList = Ext::Collection::AntiGC::CachedList<Note*>;

    static constexpr int NOTE_LIST_CAPACITY = 100;

    StepPlay* GetStepPlay(int32_t step) const;
    void OpenStep(int32_t step, StepBundleData bundle);
    void PublishSettings();
    double DropTime() const { return noteDropTimes_[speed_ - 1]; }

    bool CanRun() const { return IsOpened() && !IsEnded(); }
    void UpdateFrame();
    bool UpdateState();
    void UpdateMedley();
    bool UpdateIntro();
    bool UpdateGarbageCollection();
    void UpdateSequencers();
    void UpdateSequencer(GameSequencer& sequencer, bool dispatch);
    void StartIntro(int32_t step, bool first);
    bool StartWait();
    bool StartPlaying();
    void SetStep(int32_t step);

    void SettleMedleyChange();
    float EarliestHeldTime(float limit) const;
    void PutBackVisibleNotes();
    void PutBack(Note& note);
    std::optional<float> SkipStepAhead(StepPlay& play, float offset, bool dispatch);

    float MusicVolumeOf(const GameSequencer& sequencer) const;
    void UpdateMusicStutter();
    void StopIntroClap();

    // The life of a note (game_player_notes.cpp).
    bool OnEvent(GameSequencer& sequencer, int32_t eventId);
    void UpdateFallingNote(const GameSequencer& sequencer, Note& note);
    void UpdateUsedNote(const GameSequencer& sequencer, Note& note);
    void UpdateHeldNote(const GameSequencer& sequencer, Note& note);
    void PlaceNote(const GameSequencer& sequencer, Note& note);
    void PlaceLongNote(const GameSequencer& sequencer, Note& note, Engine::Color color);

    void SimulatePresses();
    int32_t AimTouch(Unit::TouchHandleEx& touch) const;
    bool KeepsNote(const Unit::TouchHandleEx& touch, const Note& note) const;

    Judgement GradeRelease(const GameSequencer& sequencer, const Note& note);
    Judgement MissOrGuard(int32_t lane);
    void ConsumeShield();

    void ShowRecord(Judgement judge, bool isNewMaxCombo);
    float StarFill() const;
    void ResetScoreDisplays();
    void UpdateDisplays();
    void UpdateBlindMarker();
    void UpdateBeatEffects(const GameSequencer& sequencer);
    void StopNoteEffects();
    void ClearAllEffects();

    Engine::Shared<GameContext> gameCtx_;
    Engine::Shared<GameRecorder> gameRec_;
    std::vector<Engine::Shared<StepPlay>> steps_;
    int32_t step_ = -1;
    State state_ = State::None;

    int32_t speed_ = 1;
    std::vector<double> noteDropTimes_{5.0, 3.7, 2.7, 2.0, 1.5};
    float musicSync_ = 0, touchSync_ = 0;
    bool isRendering_ = true, isAutoPlay_ = false, useIntro_ = false;

    NoteList visibledNoteList_{NOTE_LIST_CAPACITY};
    NoteList touchableNoteList_{NOTE_LIST_CAPACITY};  ///< Built by one frame for the touches of the next.

    uint64_t waitMs_ = 500, waitStartAt_ = 0;
    int32_t requestNumOfCollectGarbages_ = 6;
    int32_t requestGC_ = 0;  ///< The stage of the collection; 0 for none.
    bool callPause_ = false;

    uint32_t shield_ = 0;
    int32_t shieldItemIndex_ = -1;
    float shieldConsumeTime_ = 0;
    int32_t shieldConsumeCounter_ = 0;  ///< The shields used at that one time.

    double sumDeltaSeconds_ = 0, avgDeltaSeconds_ = 0;
    int32_t judgedNoteCount_ = 0;

    Engine::Shared<Vrin::Wrapper::AudioList> audios_;
    int32_t introClap_ = -1, introClapUniqueKey_ = -1;
    float masterVolume_ = 1;
    float musicStutterVolume_ = 0.5f, musicStutterDownTime_ = 0.1f, musicStutterUpDelay_ = 0,
          musicStutterUpTime_ = 0.4f;
    float musicStutterPlayTime_ = -1;  ///< Negative while none runs.
};

}  // namespace Program::View::Content::Ingame::Play
