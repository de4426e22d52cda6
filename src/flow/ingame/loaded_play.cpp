/*
 * Loads, opens and closes the parts of a play. LoadEffects fills the sound list and each LoadStep
 * adds a step; OpenRecord takes in only the steps present when it is called, so it comes after
 * them. The context and the recorder are made once and then just opened and closed.
 */
#include "flow/ingame/loaded_play.h"

#include <algorithm>
#include <array>

#include "audio/players/sound_fx.h"
#include "core/app/app_sound.h"
#include "platform/engine/scene/time.h"
#include "play/recorder/game_recorder.h"

namespace Program::Presents::Helper {

using Engine::MakeShared;
using Engine::Routine;

namespace {

constexpr int32_t SOUND_LIST_CAPACITY = 32;

// In the order of Sfx, because a sound's place in the list is its id.
constexpr std::array EFFECT_FILES{"intro.a", "pop.a", "miss.a", "gameover.a"};

int64_t RealTimeMs() {
    return Ext::Timer::ToMilliseconds(Engine::Time::RealNow());
}

}  // namespace

LoadedPlay::LoadedPlay()
    : gameCtx_(MakeShared<PlayHelper::GameContext>()),
      gameRec_(MakeShared<PlayHelper::GameRecorder>()),
      missSfxTimer_(&RealTimeMs) {}

Routine LoadedPlay::LoadEffects(std::vector<Sfx> wanted) {
    audios_ = MakeShared<Vrin::Wrapper::AudioList>(SOUND_LIST_CAPACITY);

    for (const char* file : EFFECT_FILES) {
        co_yield Engine::NextFrame{};

        // The count before adding is the place of this file. An unwanted effect still takes its
        // place as null, so Miss stays at 2 even when loaded alone.
        const bool isWanted = std::ranges::count(wanted, Sfx{audios_->Count()}) > 0;
        audios_->Add(isWanted
                         ? Vrin::Wrapper::SoundFx::Optimize(Model::Service::Implement::AppSound::BUILT_IN_SOUNDS, file)
                         : nullptr);
        PlayHelper::SetLoadingSubProgress(static_cast<float>(audios_->Count()) / EFFECT_FILES.size());
    }
    co_yield Engine::NextFrame{};
}

Routine LoadedPlay::LoadStep(PlayHelper::Signal signal, std::string seqUri, std::string audioUri, bool master,
                             Engine::Value tag) {
    const auto handler = MakeShared<PlayHelper::LoadedSeqHandler>();
    co_yield PlayHelper::LoadSeq(signal, seqUri, audioUri, master, tag, handler);
    // A load that ends without a result adds no step.
    if (handler->Result()) handleSeqs_.push_back(handler->Result());
}

void LoadedPlay::OpenRecord() {
    std::vector<PlayHelper::GameContext::Chart> charts;
    for (const auto& step : handleSeqs_) charts.push_back(step->Context());

    gameCtx_->Open(charts);
    PlayHelper::OpenGameRecorder(*gameRec_, gameCtx_);
}

int32_t LoadedPlay::PlayAudio(int32_t id, float volume) {
    return audios_ ? audios_->Play(id, volume) : -1;
}

void LoadedPlay::SoundMiss(PlayHelper::GamePlayer& player, PlayHelper::Judgement judge) {
    // The timer is asked first: while it runs, Miss is not called, so the music does not stutter
    // either.
    if (missSfxTimer_.Playing() || !PlayHelper::Miss(player, judge)) return;

    missSfxTimer_.SetDurationMs(Ext::Timer::ToMilliseconds(PlayHelper::Game::MissSfxWait()));
    missSfxTimer_.Play();
    PlayAudio(Sfx::Miss);
}

void LoadedPlay::Clear() {
    gameCtx_->Close();
    gameRec_->Close();
    // The list is emptied before its steps are disposed, so a second Clear finds nothing to
    // dispose again.
    for (const auto& step : std::exchange(handleSeqs_, {})) step->Dispose();
    if (audios_) std::exchange(audios_, nullptr)->Close(true);
}

}  // namespace Program::Presents::Helper
