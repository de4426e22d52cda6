// Opens every chart that the build made, and holds it to what a player may expect of it.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "native/brevant/brevant.h"

namespace {

namespace fs = std::filesystem;
using Brevant::API::Event;

// Channel ids 0 to 10 are lanes, so 11 is at once the number of lanes and the first id past them,
// which is the channel that marks the ending.
constexpr int LaneCount = 11;
constexpr int EndingChannel = 11;
// The last character of a chart's file name, and not in order of difficulty: '3' has the fewest
// notes, then '1', then '2'.
constexpr char Normal = '1', Hard = '2', Easy = '3';

struct Chart {
    std::vector<Event> notes;
    double ending = 0;
};

bool IsChain(const Event& note) {
    return note.property == 98 || note.property == 99;
}

/// The most notes that are ever down at once.
long FingersNeeded(const Chart& chart) {
    long most = 0;
    for (const Event& note : chart.notes) {
        // Both ends count, so notes on ticks 0 to 10 and 10 to 20 need two fingers at tick 10. The
        // overlap can only grow where a note starts, so testing the start ticks is enough to find
        // the peak.
        auto isDown = [&](const Event& other) { return other.tick <= note.tick && note.tick <= other.tickEnd; };
        most = std::max(most, std::ranges::count_if(chart.notes, isDown));
    }
    return most;
}

class BuiltCharts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(brevant_open(), 0);

        // Found from the running executable, so the test works from whatever directory it is
        // started in.
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
        // A fatal assertion inside a helper only returns from that helper, so without this wrapper
        // SetUp would carry on with half-read charts.
        ASSERT_NO_FATAL_FAILURE(ReadFolder(build / "cdn/res/game", pieces));
        ASSERT_NO_FATAL_FAILURE(ReadFolder(build / "builtin/res/sync", calibration));
        ASSERT_GE(pieces.size(), 36u);
        ASSERT_EQ(calibration.size(), 5u);
    }

    void TearDown() override { brevant_close(); }

    std::map<std::string, Chart> pieces, calibration;  ///< By file name, without the extension.

private:
    static void ReadFolder(const fs::path& folder, std::map<std::string, Chart>& charts) {
        for (const fs::path& file : fs::directory_iterator(folder)) {
            if (file.extension() == ".d") {
                Read(file, charts[file.stem()]);
            }
        }
    }

    static void Read(const std::string& file, Chart& chart) {
        using namespace Brevant::API;

        const Result source = brevant_stream_open(stream::TYPE_FILE, 0, 0, file.c_str(), file.size(), true, false);
        ASSERT_GE(source.code, 0) << file;
        const Result opened = brevant_context_open_from_stream(static_cast<const Stream*>(source.data));
        ASSERT_GE(opened.code, 0) << file;

        const auto& context = *static_cast<const Context*>(opened.data);
        for (const Event& event : std::span(context.events, context.header.eventCount)) {
            // Events on channels above 11 are dropped. Should several endings occur, the last one
            // read counts.
            if (event.channelId < LaneCount) {
                chart.notes.push_back(event);
            } else if (event.channelId == EndingChannel) {
                chart.ending = event.time;
            }
        }
        // The tests call notes.front(), which needs at least one note.
        ASSERT_FALSE(chart.notes.empty()) << file;
    }
};

TEST_F(BuiltCharts, NotesLieBetweenTheLeadInAndTheEndingAndKeepApartInTheirLane) {
    // The calibration charts obey the same spacing rules. The fixture is built anew for each test,
    // so the merge does not reach the difficulty tests.
    pieces.merge(calibration);

    for (const auto& [name, chart] : pieces) {
        SCOPED_TRACE(name);
        EXPECT_GE(chart.notes.front().time, 4.5);

        std::map<int, double> laneFreeAt;
        for (const Event& note : chart.notes) {
            // A lane's entry starts at 0 on first use. After a note that ends at 5.0, the next one
            // in that lane may start at 5.1 at the earliest.
            EXPECT_GE(note.time, laneFreeAt[note.channelId] + 0.1);
            EXPECT_LT(note.timeEnd, chart.ending);
            laneFreeAt[note.channelId] = note.timeEnd;
        }
    }
}

TEST_F(BuiltCharts, EasyTakesOneFingerAndNothingTakesMoreThanTwo) {
    for (const auto& [code, chart] : pieces) {
        EXPECT_LE(FingersNeeded(chart), code.back() == Easy ? 1 : 2) << code;
    }
}

TEST_F(BuiltCharts, EachDifficultyOfAPieceHasMoreNotesThanTheOneBelow) {
    for (const auto& [code, chart] : pieces) {
        // Starting from the middle difficulty covers both neighbours: "x1" must have more notes
        // than "x3" and fewer than "x2". A missing neighbour makes at() throw, which fails the
        // test.
        if (code.back() == Normal) {
            const std::string piece = code.substr(0, code.size() - 1);
            EXPECT_LT(pieces.at(piece + Easy).notes.size(), chart.notes.size()) << piece;
            EXPECT_GT(pieces.at(piece + Hard).notes.size(), chart.notes.size()) << piece;
        }
    }
}

TEST_F(BuiltCharts, EveryLaneAndEveryKindOfNoteOccurs) {
    std::set<int> lanes;
    std::set<std::pair<bool, bool>> kinds;
    for (const auto& [code, chart] : pieces) {
        for (const Event& note : chart.notes) {
            lanes.insert(note.channelId);
            // Two yes-or-no traits, held and chain, give the four combinations expected below,
            // gathered over all the pieces together.
            kinds.emplace(note.duration > 0, IsChain(note));
        }
    }

    EXPECT_EQ(std::ssize(lanes), LaneCount);
    EXPECT_EQ(kinds.size(), 4u);
}

}  // namespace
