/*
 * Measures a whole play of the densest piece, and whether a longer chart makes its frames dearer.
 * MeasurePlay goes through the game's own pages to the chart, lets an AutoPlayer hit the notes and
 * takes samples from the first hit to the last. Drawing is given as a ratio to a plain full-screen
 * quad, which makes it depend less on the machine. MeasureChartLength needs no game or server: it
 * sets a short and a long chart on a PlayStage and compares their median frames.
 */
#include "content/music/music.h"
#include "meters.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/geometry.h"
#include "platform/engine/graphics/sprite.h"
#include "platform/engine/render/window.h"
#include "scenarios.h"
#include "scenes/kit/kit.h"
#include "support/app/composer_steps.h"
#include "support/app/play_steps.h"
#include "support/app/tour_steps.h"
#include "support/scenes/play_stage.h"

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

/// Of a frame that follows its like, as frames on a screen do.
double TimeDrawing(const auto& draw) {
    // Not timed: otherwise the game's frame would be measured just after the quad, and the quad
    // just after the game's frame.
    draw();
    const Stopwatch watch;
    draw();
    return watch.Microseconds();
}

/// A frame that is one quad of `picture` over the whole screen.
Engine::Frame FullScreenQuad(Engine::Texture& picture) {
    const Engine::Rect view = Engine::Camera::View();
    // Two triangles that share the diagonal from corner 0 to corner 2, which needs the corners in
    // order around the rectangle.
    Engine::Frame frame{.indices = {0, 1, 2, 2, 3, 0},
                        .batches = {{.texture = &picture, .clip = view, .indexCount = 6}}};
    // Corners of the unit square serve twice, as the place within the view and as the texture
    // coordinate.
    for (const Engine::Vec2& corner : Engine::CornersOf({0, 0, 1, 1})) {
        frame.vertices.push_back({.position = PointIn(view, corner), .uv = corner, .color = Engine::Color::White()});
    }
    return frame;
}

/// The median frame of the first seconds of an even stream of notes.
double TimeChart(int seconds) {
    // Eight notes a second. The measured time is shorter than the shortest chart, so charts of 30
    // and 600 seconds are compared over the same stretch.
    constexpr int NOTE_GAP_MS = 125, LANES = 11, MEASURED_SECONDS = 25;

    std::string events;
    // Steps of 4 visit all 11 lanes before one repeats: 0, 4, 8, 1, 5 and so on. The first and
    // last second stay empty, so 30 seconds hold 224 notes.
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
    TestServer server;
    GameDriver game(server);
    Engine::Window window({.title = "Bench", .vsync = false});
    game.StartAsReturningPlayer([&] { server.Grant(MEMBERSHIP_ITEM); });
    OpenCollection(game);
    game.Tap("Tabs/Technical");
    game.WaitUntilSettled();
    OpenPiece(game, DensestPiece());
    StartFromDetailPage(game);
    WaitForChart(game);

    const auto& record = *CurrentPlayer().GetGameRecorder();
    const auto notes = static_cast<uint32_t>(record.GetTotalNoteCount());
    // Attached before the meter, so that its playing is not part of the measured frame.
    const AutoPlayer pianist(game, CurrentPlayer());
    FrameMeter meter(game);
    // Held to the end of the play, because the quad's batch only points to its texture.
    const auto picture = Kit::LoadPicture("title/hall");
    const Engine::Frame quad = FullScreenQuad(*picture->GetTexture());

    std::vector<double> updates, renderRatios;
    size_t allocations = 0, drawCalls = 0;
    // The best combo reaches the number of notes only if none is missed. After a miss the loop
    // runs until the player stops, and the check below it throws.
    while (record.MaxCombo() < notes && CurrentPlayer().IsPlaying()) {
        const FrameMeter::Sample frame = meter.Step();
        // Frames before the first hit count towards none of the results.
        if (record.MaxCombo() == 0) continue;

        updates.push_back(frame.microseconds);
        allocations += frame.allocations;
        drawCalls = std::max(drawCalls, frame.drawCalls);
        if (updates.size() % FRAMES_BETWEEN_DRAWINGS != 0) continue;

        // Side by side, so that both meet the same load on the machine.
        const double play = TimeDrawing([&] { window.DrawAndWait(); });
        renderRatios.push_back(play / TimeDrawing([&] { window.DrawAndWait(quad); }));
    }
    if (record.MaxCombo() < notes) throw Engine::StateError("the play was not flawless");

    Report("play_frame_p99_us", Percentile(updates, 0.99));
    // The sum over all sampled frames, not an average, so even a single allocation shows.
    Report("play_allocations", static_cast<double>(allocations));
    Report("play_draw_calls", static_cast<double>(drawCalls));
    Report("play_render_ratio", Percentile(renderRatios, 0.5));
}

void MeasureChartLength() {
    constexpr int SECONDS = 30, ROUNDS = 7;

    // By turns, and the best of each: what else the machine does only ever adds.
    double plain = INFINITY, lengthened = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) {
        plain = std::min(plain, TimeChart(SECONDS));
        lengthened = std::min(lengthened, TimeChart(20 * SECONDS));
    }
    // Near 1 when length costs nothing: 210 against 200 microseconds gives 1.05.
    Report("chart_length_ratio", lengthened / plain);
}

}  // namespace Bench
