#include "content/music/music.h"
#include "meters.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/screen.h"
#include "scenarios.h"
#include "scenes/kit/kit.h"
#include "support/app/composer_steps.h"
#include "support/app/play_steps.h"
#include "support/app/tour_steps.h"
#include "support/scenes/play_stage.h"
#include "views/base/present_view.h"

namespace Bench {

using namespace Testing;
using Program::Model::Domain::Type::PatternType;
using Program::Model::Service::Content::Music;

namespace {

constexpr int64_t MEMBERSHIP_ITEM = 23;
constexpr int FRAMES_BETWEEN_DRAWINGS = 30;

int64_t DensestPiece() {
    const auto density = [](const Engine::Shared<Music>& music) {
        return music->Item(PatternType::Hard)->NoteCount() / music->PlaybackTime();
    };
    return std::ranges::max(Music::CollectableMusics(), {}, density)->Code();
}

double TimeDrawing(Engine::Window& window) {
    const Stopwatch watch;
    window.DrawAndWait();
    return watch.Microseconds();
}

/// The median time of a frame that is one textured quad.
double TimeFullScreenQuad(Engine::Window& window) {
    Driver driver;
    Engine::Builder::Build("Screen", nullptr, [](Engine::Builder root) {
        Kit::ScreenRoot(root, root.Add<Program::View::PresentView>());
        root.Child("Quad").Fill().Add<Engine::Image>().SetSprite(Kit::LoadPicture("title/hall"));
    });
    driver.Step(2);

    std::vector<double> times(200);
    std::ranges::generate(times, [&] { return TimeDrawing(window); });
    return Percentile(times, 0.5);
}

/// The median frame of the first seconds of an even stream of notes.
double TimeChart(int seconds) {
    constexpr int NOTE_GAP_MS = 125, LANES = 11, MEASURED_SECONDS = 25;

    std::string events;
    for (int note = 0, tick = 1000; tick < seconds * 1000 - 1000; ++note, tick += NOTE_GAP_MS)
        events += Engine::Format("{0} 0 {1} 0\n", tick, note * 4 % LANES);

    PlayStage stage;
    stage.Start({PlayStage::Written(events, seconds)});
    const AutoPlayer pianist(stage, stage.Player());
    FrameMeter meter(stage);

    std::vector<double> times;
    while (stage.Player().IsPlaying() && stage.Player().CurrentSeconds() < MEASURED_SECONDS)
        times.push_back(meter.Step().microseconds);
    return Percentile(times, 0.5);
}

}  // namespace

void MeasurePlay() {
    Engine::Screen::SetSize(1280, 720);
    Engine::Window window({.title = "Bench", .vsync = false});
    const double quadTime = TimeFullScreenQuad(window);

    TestServer server;
    GameDriver game(server);
    game.StartAsReturningPlayer([&] { server.Grant(MEMBERSHIP_ITEM); });
    OpenCollection(game);
    game.Tap("Tabs/Technical");
    game.WaitUntilSettled();
    OpenPiece(game, DensestPiece());
    StartFromDetailPage(game);
    WaitForChart(game);

    const auto& record = *CurrentPlayer().GetGameRecorder();
    const auto notes = static_cast<uint32_t>(record.GetTotalNoteCount());
    const AutoPlayer pianist(game, CurrentPlayer());
    FrameMeter meter(game);
    while (record.MaxCombo() == 0 && CurrentPlayer().IsPlaying()) meter.Step();

    std::vector<double> updates, drawings;
    size_t allocations = 0, drawCalls = 0;
    while (record.MaxCombo() < notes && CurrentPlayer().IsPlaying()) {
        const FrameMeter::Sample frame = meter.Step();
        updates.push_back(frame.microseconds);
        allocations += frame.allocations;
        drawCalls = std::max(drawCalls, frame.drawCalls);
        if (updates.size() % FRAMES_BETWEEN_DRAWINGS == 0) drawings.push_back(TimeDrawing(window));
    }
    if (record.MaxCombo() < notes) throw Engine::StateError("the play was not flawless");

    Report("play_frame_p99_us", Percentile(updates, 0.99));
    Report("play_allocations", static_cast<double>(allocations));
    Report("play_draw_calls", static_cast<double>(drawCalls));
    Report("play_render_ratio", Percentile(drawings, 0.5) / quadTime);
}

void MeasureChartLength() {
    constexpr int SECONDS = 30, ROUNDS = 7;

    // By turns, and the best of each: what else the machine does only ever adds.
    double plain = INFINITY, lengthened = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) {
        plain = std::min(plain, TimeChart(SECONDS));
        lengthened = std::min(lengthened, TimeChart(20 * SECONDS));
    }
    Report("chart_length_ratio", lengthened / plain);
}

}  // namespace Bench
