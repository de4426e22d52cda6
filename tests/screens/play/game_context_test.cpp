/*
 * Opens chart text in a GameContext and checks where each step starts and ends and which notes it
 * offers. One fixture method writes a chart whose markers carry the property under test, and
 * another reads a step's four ticks as one array. One chart makes one step; several make a medley,
 * where a chart's place in the row helps decide which markers cut it.
 */
#include "play/chart/game_context.h"

#include <gmock/gmock.h>

#include "platform/runtime/format.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using testing::ElementsAre;

class PlayContext : public Testing::AudioTest {
protected:
    static GameContext::Chart ChartWithMarkers(int markerProperty) {
        constexpr std::string_view TEXT = R"(brevant-chart 1
            length 1000
            event 10  0   31 -1 2
            event 50  0   0  -1 0
            event 100 100 20 -1 {0}
            event 200 0   5  -1 99
            event 700 0   10 -1 0
            event 700 100 21 -1 {0}
            event 750 0   3  -1 0
            event 800 201 4  -1 0
            event 900 0   11 -1 0
            end)";
        return Testing::OpenChart(Engine::Format(TEXT, markerProperty)).obj;
    }

    // The step must exist: GetStepInfo gives null past the last one, and the result is used
    // unchecked.
    std::array<int32_t, 4> TicksOf(int step) const {
        const auto info = context.GetStepInfo(step);
        return {info->StartTick(), info->EnabledTick(), info->DisabledTick(), info->EndTick()};
    }

    GameContext context;
};

TEST_F(PlayContext, ASingleChartRunsFromItsMusicToItsEnding) {
    context.Open({ChartWithMarkers(0)});

    const auto info = context.FirstStepInfo();
    EXPECT_THAT(TicksOf(0), ElementsAre(10, 10, 900, 900));
    EXPECT_FALSE(info->ShortStart());
    EXPECT_EQ(info->PatternProperty(), 2);
    EXPECT_EQ(info->NoteCount(), 5);
    // The ids are places in the chart's event list, counted from 0. Event 7 starts at 800 and
    // lasts 201, so it ends at 1001, past the length of 1000.
    EXPECT_THAT(info->AvailableNotes(), ElementsAre(1, 3, 4, 6)) << "the long note runs past the chart's length";
}

TEST_F(PlayContext, AMedleyIsCutAtItsOwnEndsOnlyByMarkersThatFade) {
    context.Open({ChartWithMarkers(1), ChartWithMarkers(1), ChartWithMarkers(1)});
    EXPECT_THAT(TicksOf(0), ElementsAre(10, 10, 700, 800));
    EXPECT_THAT(TicksOf(1), ElementsAre(100, 200, 700, 800));
    EXPECT_THAT(TicksOf(2), ElementsAre(100, 200, 900, 900));
    // Both enabled ticks are inclusive: the notes at 200 and 700 stay, while those at 50 and 750
    // drop out.
    EXPECT_THAT(context.GetStepInfo(1)->AvailableNotes(), ElementsAre(3, 4));

    // With property 0 the markers also cut the medley's first start and last end: 100 and 800
    // instead of 10 and 900.
    context.Open({ChartWithMarkers(0), ChartWithMarkers(0)});
    EXPECT_THAT(TicksOf(0), ElementsAre(100, 200, 700, 800));
    EXPECT_THAT(TicksOf(1), ElementsAre(100, 200, 700, 800));
}

TEST_F(PlayContext, AnEmptyChartLastsItsLength) {
    context.Open({Testing::OpenChart("brevant-chart 1\nlength 500\nend\n").obj});

    EXPECT_THAT(TicksOf(0), ElementsAre(0, 0, 500, 500));
    EXPECT_EQ(context.LastStepInfo()->LastAvailableEventId(), -1);
    EXPECT_EQ(context.GetStepInfo(1), nullptr);
}

}  // namespace
