/*
 * Checks the server time that the game keeps between syncs. A sync stores the server's time, and
 * from there it advances with the monotonic clock, so changing the system clock does not move it.
 * The plain getters give the value of the last Update, while those with Real read the clock at
 * once. A gap between the two clocks marks the time as dirty, and automatic syncing then repeats
 * until one succeeds.
 */
#include "net/status/net_time.h"

#include "net/http/http_client.h"
#include "platform/runtime/clock.h"
#include "support/net/api_test.h"

using namespace Engine;
using namespace std::chrono_literals;
using Program::Model::Service::NetTime;
using Testing::Fault;

namespace {

class NetTimeTest : public Testing::ApiTest {
protected:
    NetTimeTest() {
        Connect();
        // Without the handlers a failed call opens no dialog that would have to be answered.
        Program::Core::Web::HttpClient::UnregistExceptionHandlerAll();
    }

    void Sync() {
        NetTime::Resync({}, 30);
        WaitForReplies();
    }

    static void MoveSystemClock(std::chrono::microseconds by) {
        Clock::SetUnixMicroseconds(Clock::UnixMicroseconds() + by.count());
    }
};

TEST_F(NetTimeTest, ThereIsNoTimeAfterAFailedResync) {
    // A good sync comes first, so that the failed one has a time to lose.
    Sync();
    server.Faults().Set("api/", Fault::Status());
    Sync();

    EXPECT_EQ(NetTime::TimeMs(), -1);
    EXPECT_EQ(NetTime::RealLocalTimeMs(), -1);
    EXPECT_EQ(NetTime::Time(), DateTime::MinValue());
    EXPECT_EQ(NetTime::Day(), 0);
    EXPECT_EQ(NetTime::DayOfMonth(), 0);
    EXPECT_EQ(NetTime::DayOfWeek(), DayOfWeek::Sunday);
    // Without a time there is nothing to have drifted from.
    EXPECT_FALSE(NetTime::CheckDirty());
}

TEST_F(NetTimeTest, FollowsTheMonotonicClockFrameByFrameAndIgnoresTheSystemClock) {
    Sync();
    const int64_t before = NetTime::TimeMs();
    // The local time counts from the sync, so taking it away leaves the time the server sent.
    EXPECT_EQ(before - NetTime::LocalTimeMs(), server.START_TIME);
    EXPECT_EQ(NetTime::Time().ToString("yyyy-MM-dd HH:mm"), "2030-01-15 12:00");
    EXPECT_EQ(NetTime::DayOfWeek(), DayOfWeek::Tuesday);

    MoveSystemClock(-100h);
    // Twelve hours after noon on the 15th is midnight, the first moment of the 16th. The frame's
    // own value stays put until Update.
    Clock::Advance(12h);
    EXPECT_EQ(NetTime::TimeMs(), before);
    EXPECT_EQ(NetTime::RealDayOfMonth(), 16);
    EXPECT_EQ(NetTime::RealDay(), NetTime::Day() + 1);

    NetTime::Update();
    EXPECT_EQ(NetTime::DayOfMonth(), 16);
}

TEST_F(NetTimeTest, DriftFoundOnResumingIsResyncedUntilThatSucceeds) {
    std::string heard;
    Sync();
    NetTime::SetSyncThresholds(2);
    NetTime::SetStartAutosync([&] { heard += "start "; });
    NetTime::SetEndAutosync([&](bool succeeded) { heard += succeeded ? "ok " : "failed "; });

    // One second is within the threshold of 2; the next two make it 3, which is past it.
    MoveSystemClock(1s);
    EXPECT_FALSE(NetTime::CheckDirty());
    MoveSystemClock(2s);
    // Resuming finds the drift, but automatic syncing is still off, so nothing starts.
    NetTime::AppResume();
    game.Step(2);
    EXPECT_TRUE(NetTime::IsDirty());
    EXPECT_EQ(heard, "");

    server.Faults().Set("api/", Fault::Status().Once());
    NetTime::SetEnableAutosync(true);
    NetTime::Update();
    // The first sync is still under way, so this second Update starts none: "start" is heard once
    // before "failed".
    NetTime::Update();
    game.Step(10);
    EXPECT_EQ(heard, "start failed start ok ");
    EXPECT_FALSE(NetTime::CheckDirty());
}

}  // namespace
