#pragma once

#include <string>
#include <vector>

#include "flow/ingame/play_helper.h"
#include "foundation/time/dynamic_timer.h"

namespace Program::Presents::Helper {

/// What a present holds for the length of a play: its sound effects, its charts and music, and its record.
/// The routines are for a loading that PlayPhases::StartLoading runs.
class LoadedPlay {
public:
    /// The places in the sound list. The game player plays the first two.
    enum class Sfx { IntroClap, Pause, Miss, Gameover, Last };

    LoadedPlay();

    /// Loads these effects, one to a frame; the others stay silent.
    Engine::Routine LoadEffects(std::vector<Sfx> wanted);
    /// Appends a step.
    Engine::Routine LoadStep(PlayHelper::Signal signal, std::string seqUri, std::string audioUri, bool master,
                             Engine::Value tag);
    const std::vector<Engine::Shared<PlayHelper::LoadedSeq>>& Steps() const { return handleSeqs_; }

    /// Opens the context and the recorder over the loaded steps.
    void OpenRecord();
    const Engine::Shared<PlayHelper::GameContext>& Context() const { return gameCtx_; }
    const Engine::Shared<PlayHelper::GameRecorder>& Recorder() const { return gameRec_; }

    /// Null until the effects are loaded.
    const Engine::Shared<Vrin::Wrapper::AudioList>& Audios() const { return audios_; }
    /// The play id, or -1.
    int32_t PlayAudio(int32_t id, float volume = 1);
    int32_t PlayAudio(Sfx effect) { return PlayAudio(static_cast<int32_t>(effect)); }

    /// Answers a miss with its sound and a stutter of the music, but not again until a wait is over.
    void SoundMiss(PlayHelper::GamePlayer& player, PlayHelper::Judgement judge);
    void UpdateMissWait() { PlayHelper::UpdateAutoStoppableTimer(missSfxTimer_); }
    void StopMissWait() { missSfxTimer_.Stop(); }

    /// Closes all of it. A game player that uses it must be closed first.
    void Clear();

private:
    Engine::Shared<Vrin::Wrapper::AudioList> audios_;
    Engine::Shared<PlayHelper::GameContext> gameCtx_;
    Engine::Shared<PlayHelper::GameRecorder> gameRec_;
    std::vector<Engine::Shared<PlayHelper::LoadedSeq>> handleSeqs_;
    Ext::DynamicTimer missSfxTimer_;
};

}  // namespace Program::Presents::Helper
