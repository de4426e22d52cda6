/*
 * Assembles the play field, display and intro on a stage, with a manually driven mixer and fixed
 * tuning values in place of the application's data. Pieces come from published chart files or from
 * short event texts; Open hands them to the context, recorder and player, and Start also sets the
 * play going. From then on the frames drive everything: before a frame the mixer catches up and
 * the audio engine is updated, and PlayUntil keeps stepping frames until the wanted second.
 */
#include "support/scenes/play_stage.h"

#include <sstream>

#include "audio/charts/helper.h"
#include "audio/charts/stream.h"
#include "audio/engine/log.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/scene/resources.h"
#include "play/hud/game_ui.h"
#include "play/track/game_track.h"
#include "play/views/game_intro.h"
#include "scenes/play/hud/hud.h"
#include "scenes/play/play_field.h"
#include "scenes/play/play_overlays.h"
#include "support/audio/audio_test.h"

namespace Testing {

using namespace Program::View::Content::Ingame::Play;
using Engine::Format;
using Vrin::VrinAudio;

namespace {

// Indexed by speed less one, so speeds run from 1 to 5.
constexpr std::array DROP_TIMES{4.3, 3.0, 2.3, 1.5, 1.0};
constexpr std::array ACCURACIES{0.0, 0.25, 0.5, 0.75, 1.0};
constexpr std::array STAR_LEVELS{0.5, 0.6, 0.7, 0.8, 0.9};
// Indexed by the numeric value of a judgement. These are totals for a whole play, which Open
// divides among the notes.
constexpr std::array SCORE_BALANCES{0.0, 0.0, 42'000.0, 333'000.0, 1'000'000.0};

constexpr JudgementFormulaData::UnitArray STRUCK{
    {{0.45f, 0.2f}, {0.18f, 0.18f}, {0.15f, 0.15f}, {0.065f, 0.065f, 1.6f}}};
constexpr JudgementFormulaData::UnitArray SWEPT{{{}, {}, {}, {0.1f, 0.25f}}};

std::string GameFileUri(const std::string& name) {
    return "file://" + (Engine::Resources::Folder().parent_path() / "cdn/res/game" / name).string();
}

void SetWindows(JudgementFormulaData& formula, const JudgementFormulaData::UnitArray& units) {
    formula.Units() = units;
    // Runs after the units are replaced, so that the maximum is worked out from the new ones.
    formula.UpdateMaxValue();
}

}  // namespace

PlayStage::PlayStage(int screenWidth, int screenHeight) : Stage(screenWidth, screenHeight) {
    Brevant::Helper::Open();
    VrinAudio::Log::Set(Vrin::LogType::Error, &Engine::Log::Error);
    VrinAudio::Mount(512, 32, 1.0f / 30);
    // The mixer catches up before the engine is updated, and the frame's nanoseconds are turned
    // into the float seconds that Update takes.
    beforeFrame.Add([this](std::chrono::nanoseconds length) {
        mixer_.CatchUp();
        VrinAudio::Update(std::chrono::duration<float>(length).count());
    });

    Build([this](Engine::Builder root) {
        // The display and intro are attached to the player here, before the layout calls below,
        // which already go through its intro.
        player_ = Program::BuildPlayField(root.Child("Play").Fill());
        player_->ui = Program::BuildHud(root.Child("Hud").Fill());
        player_->intro = Program::BuildIntro(root.Child("Intro").Fill());
    });
    player_->ResetGameLayout(GameLayout::Basic, false);
    player_->InitLifeValue(1);
    player_->intro->SetLayout(GameIntro::Layout::Solo);
    player_->SetReadyToIntro(false);
}

PlayStage::~PlayStage() {
    // The player is closed while the audio is still mounted, and the rest is undone in the reverse
    // order of the constructor. The reference may be empty if the node has already gone.
    if (player_) player_->Close();
    VrinAudio::Unmount();
    VrinAudio::Log::Set(Vrin::LogType::Error, nullptr);
    Brevant::Helper::Close();
}

PlayStage::Piece PlayStage::Published(int pattern, bool withMusic) {
    const auto stream = Brevant::Stream::CreateFromUri(GameFileUri(Format("{0}.d", pattern))).obj;
    Piece piece{Brevant::Context::CreateFromStream(stream).obj};
    // The stream is needed only until the context has been created from it.
    stream->Dispose();

    // The division drops the last digit, so patterns that differ only there share their music:
    // 1234 reads the chart "1234.d" and the sound "123.a".
    if (withMusic) piece.music = VrinAudio::OpenOneshot(GameFileUri(Format("{0}.a", pattern / 10)), false);
    return piece;
}

PlayStage::Piece PlayStage::Written(std::string_view events, int seconds) {
    std::string text = Format("brevant-chart 1\nticks-per-beat 500\nlength {0}\n", seconds * 1000);

    std::istringstream lines{std::string(events)};
    // Reads four numbers at a time whatever the line breaks, and stops at the first group that is
    // incomplete or not a number. "1000 0 3 0" becomes "event 1000 0 3 -1 0".
    for (int tick, duration, channel, property; lines >> tick >> duration >> channel >> property;) {
        text += Format("event {0} {1} {2} -1 {3}\n", tick, duration, channel, property);
    }
    // The music stays null, which is what makes the piece silent.
    return {OpenChart(text + "end\n").obj};
}

void PlayStage::Open(const std::vector<Piece>& steps, Options options) {
    std::vector<GameContext::Chart> charts;
    std::vector<GamePlayer::StepBundleData> bundles;
    for (const Piece& piece : steps) {
        charts.push_back(piece.chart);
        // The chart has been added by now, so the titles count from 1.
        bundles.push_back({piece.music, "Composer", Format("Piece {0}", charts.size())});
    }

    const auto context = Engine::MakeShared<GameContext>();
    context->Open(charts);
    // Shares a judgement's total among the notes of a step and then among the steps. With 2 steps
    // of 100 notes, the highest judgement gives 1,000,000 / 100 / 2 = 5,000 a note, so a perfect
    // play adds up to the million. The lambda holds the context, which it needs whenever a note is
    // scored.
    recorder_->Open(context, ACCURACIES, STAR_LEVELS, [context](int32_t step, Judgement judge) {
        return SCORE_BALANCES.at(static_cast<size_t>(judge)) / context->GetStepInfo(step)->AvailableNoteCount() /
               context->StepCount();
    });

    player_->Open(context, recorder_, bundles, options.speed, DROP_TIMES, options.visible,
                  Engine::Color::Hex(0x8890b8));
    // Comes after the player is opened, because the tuning depends on its speed.
    Tune();
}

void PlayStage::Tune() {
    // The formulas and the rates below belong to the GamePlayer class, not to this player, so they
    // outlast the stage until something sets them again.
    SetWindows(*GamePlayer::BasicJudgeFormula, STRUCK);
    SetWindows(*GamePlayer::LongJudgeFormula, STRUCK);
    SetWindows(*GamePlayer::ChainJudgeFormula, SWEPT);
    SetWindows(*GamePlayer::LongChainJudgeFormula, SWEPT);

    // The square root of the slowest drop time over the chosen one: 1 at speed 1, about 1.2 at
    // speed 2 (4.3 / 3.0) and about 2.07 at speed 5. A speed outside 1 to 5 makes at() throw.
    const auto scale = static_cast<float>(std::sqrt(DROP_TIMES.front() / DROP_TIMES.at(player_->Speed() - 1)));
    GamePlayer::NoteAvailableRate = GamePlayer::NoteTouchableRate = 0.75f;
    GamePlayer::NoteDisappearRate = GamePlayer::NoteTouchableEndRate = scale * 1.5f;
    player_->SetAutoAimSize({300, 225}, {270, 150});
    player_->NoteRenderPool()->SetPosMaxScale(scale);
    player_->LineRenderPool()->SetPosMaxScale(scale);
    player_->LineEndRenderPool()->SetPosMaxScale(scale);
}

void PlayStage::Start(const std::vector<Piece>& steps, Options options) {
    Open(steps, options);
    player_->Play(true);
}

void PlayStage::PlayUntil(float seconds) {
    while (player_->IsPlaying() && player_->CurrentSeconds() < seconds) StepBy(Duration(1.0 / framesPerSecond));
}

void PlayStage::PlayToEnd() {
    // A play that has not ended by second 1000 of its step is left there, so this cannot run on
    // without limit while time advances.
    PlayUntil(1000);
}

}  // namespace Testing
