#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/players/audio_list.h"
#include "core/analytics/analyst.h"
#include "core/present/contents_present.h"
#include "platform/runtime/routine.h"
#include "play/judgement.h"
#include "play/views/ingame_view.h"

namespace Program::Model::Service::Content {
class Composer;
class MusicPattern;
class Stage;
}  // namespace Program::Model::Service::Content

namespace Program::View::Common {
class ComposerInfo;
}

namespace Program::View::Content::Ingame::Play {
class GamePlayer;
}

namespace Program::Presents {

namespace Helper {
class LeagueVersus;
class LoadedPlay;
class PlayLife;
class PlayMission;
}  // namespace Helper

/// Runs one play: loads it, plays and pauses it, reports it to the server, and leads on to its result or back to its
/// mode's screen. The opener has started the game session, and put the stage and its pictures into `Game`.
/// The source is split as the sections below are.
class Ingame : public Core::ContentsPresent<View::Content::IngameView>, public Vrin::Wrapper::IAudioListPlayable {
public:
    enum class State { Ready, Playing, Paused, Continue, Ending, Gameover, GotoOutgame };
    enum class OutSituation { Retry, Leave, Result };

    // Switches for development.
    static bool IsHardMode() { return isHardMode_; }
    static void SetIsHardMode(bool on) { isHardMode_ = on; }
    /// Misses cost nothing, and make no sound.
    static bool IsInvincible() { return isInvincible_; }
    static void SetIsInvincible(bool on) { isInvincible_ = on; }
    static bool IsAutoPlay() { return isAuto_; }
    static void SetIsAutoPlay(bool on) { isAuto_ = on; }

    Ingame();

    int32_t PlayAudio(int32_t id, float volume) override;
    /// Stays silent when the argument is `true`.
    void PlayAudioWithEventArg(int32_t id, const Engine::Value& argument);

protected:
    bool DoOpen() override { return doOpen_; }
    void OnPreloading() override;
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnUpdate() override;
    void OnBack() override;
    void OnAppSuspend() override;
    void OnAppResume() override;

private:
    using GamePlayer = View::Content::Ingame::Play::GamePlayer;
    using Judgement = View::Content::Ingame::Play::Judgement;
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;

    enum class AnalyticsMethod { Leave, Fail, Suspended, Resume };

    /// Where the last pause went back from, and to. Seconds of the chart; -1 for none.
    struct Rollback {
        float start = -1, anchor = -1;
        float wait = -1;  ///< The part of the way that lies before the chart's start.
        int32_t step = -1;

        bool IsRecorded() const { return step >= 0; }
    };

    struct NextLevel {
        Core::PresentType type;
        Engine::Value openArg;
    };

    /// False until the scene has opened.
    Engine::Ref<GamePlayer> Player() const;

    // Loading (ingame_loading.cpp).
    void TakeStage();
    Engine::Routine Load(Signal signal);
    Engine::Routine LoadSteps(Signal signal);
    Engine::Routine LoadSkins(Signal signal);
    void OpenPlay();
    void FillCard(View::Common::ComposerInfo& card, int32_t step) const;
    void ClearSeqs();

    // Playing (ingame.cpp).
    void BindViewEvents();
    void SetStateReady();
    void SetStatePlaying(float offset, bool first);
    void SetStatePaused();
    void SetStateContinue();
    void SetStateGameover();
    void RollBack();
    void OnReset();
    void OnPlayIntro(int32_t step, bool first);
    void OnJudgement(int32_t step, Judgement judge);
    bool IsRunning() const { return IsCurrentState(State::Playing) || IsCurrentState(State::Continue); }
    bool IsOver() const;
    void SendAnalytics(AnalyticsMethod method) const;

    // Leaving (ingame_leaving.cpp).
    void Leave();
    void SetStateEnding();
    void SetStateGotoOutgame(OutSituation situation);
    void ReleasePlay(OutSituation situation);
    static NextLevel GetNextLevel(OutSituation situation);

    // The result and its report (ingame_result.cpp).
    void MakeResult();
    void SendComplete(Engine::Action done);
    void SendCompleteSingleGame(bool force, Engine::Action onAccepted);

    static inline bool isHardMode_ = false, isInvincible_ = false, isAuto_ = false;

    Engine::Shared<Model::Service::Content::Stage> stage_;
    std::vector<Engine::Shared<Model::Service::Content::MusicPattern>> patterns_;
    std::vector<Engine::Shared<Model::Service::Content::Composer>> composers_;
    Engine::Shared<Model::Service::Implement::Analyst::GameData> gameAnalyticsData_;

    Engine::Shared<Helper::LoadedPlay> play_;
    Engine::Shared<Helper::PlayLife> life_;
    Engine::Shared<Helper::PlayMission> mission_;
    Engine::Shared<Helper::LeagueVersus> versus_;

    Rollback lastRollback_;
    bool doOpen_ = false;

    // What the next present waits for.
    bool isOutgameRestored_ = false;
    bool isReadyToLeave_ = false;  ///< The play is reported, or after leaving it the loading screen shows.
};

}  // namespace Program::Presents
