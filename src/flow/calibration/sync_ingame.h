#pragma once

#include "audio/players/audio_list.h"
#include "core/present/contents_present.h"
#include "platform/runtime/routine.h"
#include "play/views/sync_ingame_view.h"

namespace Program::View::Content::Ingame::Play {
class GamePlayer;
}

namespace Program::Presents {

namespace Helper {
class LoadedPlay;
}

/// The calibration's test play: the chart that `Game` names, with the stored offsets. It cannot be lost, and it
/// measures and stores nothing.
class SyncIngame : public Core::ContentsPresent<View::Content::SyncIngameView>,
                   public Vrin::Wrapper::IAudioListPlayable {
public:
    enum class State { Ready, Playing, Done, GotoOutgame };

    SyncIngame();

    int32_t PlayAudio(int32_t id, float volume) override;

protected:
    bool DoOpen() override { return doOpen_; }
    void OnPreloading() override;
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnAppSuspend() override;
    void OnAppResume() override;

private:
    using GamePlayer = View::Content::Ingame::Play::GamePlayer;
    using Signal = Engine::Shared<Ext::Async::CancellableSignal>;

    /// False until the scene has opened.
    Engine::Ref<GamePlayer> Player() const;

    Engine::Routine Load(Signal signal);
    void OpenPlay(Engine::Color floorColor);
    void PrepareRetryView();
    void ClearSeqs();

    void SetStateReady();
    void SetStatePlaying();
    void SetStateDone();
    void Replay();
    void SetStateGotoOutgame();
    void ReleasePlay();

    Engine::Shared<Helper::LoadedPlay> play_;
    bool doOpen_ = false;

    // What the calibration waits for.
    bool isOutgameRestored_ = false;
    bool isLoadingShown_ = false;
};

}  // namespace Program::Presents
