/*
 * Turns downloaded charts, audio and piano skins into objects that a play can use. LoadSeq spreads
 * the work over frames and hands a chart with its audio to a handler, while OpensWhole does the
 * same opening in one go, just to learn whether the files work. Both discard the downloads when
 * opening fails and use a scope guard to close what was not handed over. LoadPianoSkin waits for a
 * skin and passes its textures to the player.
 */
#include "account/pictures/cdn_loader.h"
#include "audio/charts/context.h"
#include "content/composers/composer.h"
#include "content/music/music.h"
#include "content/music/music_pattern.h"
#include "content/piano/piano.h"
#include "flow/convert_helper.h"
#include "flow/ingame/chart_file.h"
#include "flow/ingame/on_exit.h"
#include "flow/ingame/play_helper.h"
#include "foundation/async/cancellable_signal.h"
#include "net/contents/pipeline_step.h"
#include "platform/runtime/log.h"
#include "screens/labels/composer_info.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;

using Engine::NextFrame;
using Engine::Routine;
using Engine::Shared;
using Ext::Async::CancellableSignal;

namespace {

/// Removes the pattern's files, so that the next start fetches them anew.
void DiscardDownloads(const MusicPattern& pattern) {
    Model::Service::Pipeline::Discard(*pattern.Path());
    Model::Service::Pipeline::Discard(*pattern.GetMusic()->AudioPath());
}

/// The same, for a step that is tagged with its pattern.
void DiscardDownloads(const Engine::Value& tag) {
    // A tag that holds something else, or nothing, gives null here, and no file is touched.
    if (const auto pattern = tag.TryAs<Shared<MusicPattern>>().value_or(nullptr)) DiscardDownloads(*pattern);
}

}  // namespace

PlayHelper::LoadedSeq::LoadedSeq(std::string seqUri, GameContext::Chart context, Shared<Vrin::VrinAudio> audio,
                                 bool master, Engine::Value tag)
    : seqUri_(std::move(seqUri)),
      context_(std::move(context)),
      audio_(std::move(audio)),
      master_(master),
      tag_(std::move(tag)) {}

// Leaves the object empty, so a second call finds nothing to close. Either part may be null, which
// lets the scope guards below build a temporary from whatever they have.
void PlayHelper::LoadedSeq::Dispose() {
    if (context_) context_->Dispose();
    if (audio_) audio_->Close();
    *this = LoadedSeq({}, nullptr, nullptr, false, {});
}

std::string PlayHelper::LoadedSeq::ToString() const {
    return Engine::Format("{{Seq:{0}, Audio:{1}, Survival:{2}, Tag:{3}}}", seqUri_, audio_ ? audio_->Uri() : "",
                          master_, tag_);
}

std::string PlayHelper::LoadedSeqHandler::ToString() const {
    return Engine::Format("Result:{0}", result_);
}

// Takes its arguments by value because references could dangle once the coroutine has yielded. A
// cancelled load ends without setting a result on the handler, and a failed one throws.
Routine PlayHelper::LoadSeq(Signal signal, std::string seqUri, std::string audioUri, bool master, Engine::Value tag,
                            Shared<LoadedSeqHandler> handler) {
    GameContext::Chart chart;
    try {
        chart = ReadChart(seqUri);
    } catch (const Engine::Error&) {
        DiscardDownloads(tag);
        throw;
    }

    Shared<Vrin::VrinAudio> music;
    // Captures by reference, so it sees the values at the time of leaving: the chart alone after
    // the first yield, both once the audio has opened, neither after they have moved into the
    // result.
    const OnExit closeWhatIsLeft([&] { LoadedSeq({}, chart, music, false, {}).Dispose(); });

    SetLoadingSubProgress(0.5f);
    co_yield NextFrame{};
    if (CancellableSignal::IsCancelled(signal)) co_return;

    // Without a sound device the game runs in silence.
    music = Vrin::VrinAudio::OpenOneshot(audioUri, false);
    if (!music && Vrin::VrinAudio::IsActivate()) {
        DiscardDownloads(tag);
        throw Engine::Error("PLAYHELPER:MUSIC_NOT_OPENED");
    }

    SetLoadingSubProgress(1);
    co_yield NextFrame{};
    if (CancellableSignal::IsCancelled(signal)) co_return;

    // Exchanging with null passes ownership to the result; otherwise the guard would dispose the
    // chart and close the audio just handed over.
    handler->SetResult(Engine::MakeShared<LoadedSeq>(seqUri, std::exchange(chart, nullptr),
                                                     std::exchange(music, nullptr), master, tag));
}

bool PlayHelper::OpensWhole(const Shared<MusicPattern>& pattern) {
    GameContext::Chart chart;
    Shared<Vrin::VrinAudio> music;
    const OnExit close([&] { LoadedSeq({}, chart, music, false, {}).Dispose(); });

    try {
        chart = ReadChart(pattern->Path()->FileInstalledUri());
        music = Vrin::VrinAudio::OpenOneshot(pattern->GetMusic()->AudioPath()->FileInstalledUri(), false);
        // Thrown only to reach the catch below, so that missing audio is logged and discarded just
        // like an unreadable chart.
        if (!music && Vrin::VrinAudio::IsActivate()) throw Engine::Error("PLAYHELPER:MUSIC_NOT_OPENED");
        return true;
    } catch (const Engine::Error& error) {
        Engine::Log::Warning(error.what());
        DiscardDownloads(*pattern);
        return false;
    }
}

Routine PlayHelper::LoadPianoSkin(Signal signal, Engine::Ref<GamePlayer> player, Shared<Piano> piano, int packIndex) {
    const int64_t code = piano->Code();
    // Shared with the callback, which may still fire after a cancelled coroutine has gone; a plain
    // local would dangle then.
    const auto isLoaded = Engine::MakeShared<bool>(false);

    CdnLoader::LoadPianoSkin(code, [isLoaded] { *isLoaded = true; }, &SetLoadingSubProgress);
    // Runs on cancellation as well as at the normal end, so the load is matched by an unload
    // either way.
    const OnExit unload([code] { CdnLoader::UnloadPianoSkin(code); });
    while (!*isLoaded) {
        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;
    }

    // A skin that did not arrive whole leaves the pack as it is.
    const CdnLoader::Group skin = CdnLoader::GetPianoSkin(code);
    const auto back = skin->DataAt(0), body = skin->DataAt(1), side = skin->DataAt(2);
    if (back && body && side)
        player->RebuildPack(packIndex, back->GetTexture(), body->GetTexture(), side->GetTexture());
}

void PlayHelper::SetComposerInfo(View::Common::ComposerInfo& card, const Composer& composer, const Music& music,
                                 const MusicPattern& pattern, const Game::ExtraMusicData& extra) {
    card.SetPicture(extra.composerSprite ? extra.composerSprite->GetSprite() : nullptr);
    card.SetComposerName(composer.Name());
    card.SetTitle(music.Title());
    card.SetDifficult(ConvertHelper::ToDifficultData(pattern));
}

}  // namespace Program::Presents::Helper
