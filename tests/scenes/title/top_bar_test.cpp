/*
 * Checks the bar at the top of the lobby and a line of scrolling news. The bar is driven through
 * the Observer: a case sends named account and ticket values, and the texts of the bar must
 * follow, even for values sent before it was shown. The fixture opens that bus around the stage,
 * so it is there for as long as the bar is. The news line needs no bus and is built by hand.
 */
#include <gtest/gtest.h>

#include "core/observer/observer.h"
#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/kit.h"
#include "screens/top_bar/account_label.h"
#include "screens/top_bar/notification.h"
#include "screens/top_bar/top_view.h"
#include "support/scenes/stage.h"

using namespace Program::View::Common;
using namespace Testing;
using Program::Core::Observer;

namespace {

// Ties the bus to a scope. As the first member of the fixture it opens before the stage is built
// and closes after the stage is gone.
struct OpenBus {
    OpenBus() { Observer::Open(); }
    ~OpenBus() { Observer::Close(); }
};

class TopBar : public ::testing::Test {
protected:
    OpenBus bus;
    Stage stage;
};

TEST_F(TopBar, FollowsTheAccountWhileHiddenAndKeepsAmountsInBounds) {
    // These values arrive while the bar is hidden. Gold is held at 99,999,999, tickets at 9,999,
    // and the negative diamonds become 0.
    Observer::Notify("account.nickname", std::string("WolfgangAmadeusMozart"));
    Observer::Notify("account.gamemoney", 123'456'789);
    Observer::Notify("account.inappcash", -3);
    Observer::Notify("account.ticket", 20'000);
    Observer::Notify("account.totalstat", 128);
    Observer::Notify("account.subscribing", true);
    EXPECT_FALSE(TopView::GetShown());

    TopView::Show(true);
    stage.Shoot("top_bar_full");
    EXPECT_EQ(stage.TextOf("TopBar/Gold"), "99,999,999");
    EXPECT_EQ(stage.TextOf("TopBar/Diamonds"), "0");
    EXPECT_EQ(stage.TextOf("TopBar/Tickets"), "9,999");
    EXPECT_EQ(stage.TextOf("TopBar/Stat"), "128");
    EXPECT_TRUE(stage.IsShown("TopBar/Member"));

    int presses = 0;
    TopView::SetClickGameMoneyEvent([&] { ++presses; });
    stage.Tap("TopBar/Gold");
    // Clearing the handler must leave a label that can be tapped without effect, so the count
    // stays at 1.
    TopView::SetClickGameMoneyEvent(nullptr);
    stage.Tap("TopBar/Gold");
    EXPECT_EQ(presses, 1);
}

TEST_F(TopBar, TheTicketClockCountsOnlyBelowTheChargeMaximum) {
    const auto clockAt = [&](int64_t remainingMs) {
        Observer::Notify("ticketcharger.updatedms", remainingMs);
        return stage.TextOf("TopBar/Tickets/Clock");
    };
    TopView::Show(true);
    Observer::Notify("ticketcharger.updatedmax", 5);
    Observer::Notify("account.ticket", 3);
    // 4,000,000 ms would be 66:40, but the clock stops at 60:00. Below, 75,999 ms is cut to 75
    // whole seconds, or 01:15.
    EXPECT_EQ(clockAt(4'000'000), "60:00");
    EXPECT_EQ(clockAt(75'999), "01:15");

    // Holding as many tickets as the maximum already counts as full.
    Observer::Notify("account.ticket", 5);
    EXPECT_EQ(clockAt(75'000), "MAX_");

    // With the maximum at 6, five tickets are no longer full, but the text changes with the next
    // time report and not before. A time below zero then reads as 00:00.
    Observer::Notify("ticketcharger.updatedmax", 6);
    EXPECT_EQ(stage.TextOf("TopBar/Tickets/Clock"), "MAX_");
    EXPECT_EQ(clockAt(-1), "00:00");
}

TEST_F(TopBar, AMemberSeesNoTicketClockUntilTheMembershipEnds) {
    TopView::Show(true);
    Observer::Notify("ticketcharger.updatedmax", 5);
    Observer::Notify("account.ticket", 3);
    Observer::Notify("ticketcharger.updatedms", int64_t{75'000});
    // Whether the clock is shown is checked after a frame has passed, while texts can be read
    // straight after a notification.
    stage.Step();
    EXPECT_TRUE(stage.IsShown("TopBar/Tickets/Clock"));

    Observer::Notify("account.subscribing", true);
    // Time reports go on during the membership. The clock is hidden but keeps its text up to date,
    // which is why it returns with 01:14 without a further report.
    Observer::Notify("ticketcharger.updatedms", int64_t{74'000});
    stage.Step();
    EXPECT_FALSE(stage.IsShown("TopBar/Tickets/Clock"));
    EXPECT_EQ(stage.TextOf("TopBar/Tickets"), "3");

    Observer::Notify("account.subscribing", false);
    stage.Step();
    EXPECT_TRUE(stage.IsShown("TopBar/Tickets/Clock"));
    EXPECT_EQ(stage.TextOf("TopBar/Tickets/Clock"), "01:14");
}

TEST(Notification, RunsUntilItsTextHasLeft) {
    Stage stage;
    stage.Build([](Engine::Builder page) {
        const Engine::Builder line = page.Child("Line");
        // The ticker sits on the page and moves the line below it. It needs its text, fitter and
        // transform set before it can measure and play.
        auto& ticker = page.Add<Notification>();
        ticker.text = Kit::SnugLabel(line, Kit::BODY);
        ticker.fitter = line.Ensure<Engine::SizeFitter>();
        ticker.textTrans = line;
        ticker.size = 300;
        ticker.padding = 20;
        ticker.speed = 400;
    });
    auto& ticker = stage.Get<Notification>("Screen");
    ticker.SetText("The hall opens at eight");
    ticker.SetPlay(true);
    // The text starts just outside the window: size 300 plus padding 20.
    EXPECT_EQ(ticker.Position(), 320);

    stage.WaitUntil([&] { return !ticker.Play(); });
    EXPECT_GT(ticker.ActualTextSize(), 100);
    // It stops once its whole length has passed the left edge. At speed 400 a frame of 1/60 s
    // moves it by about 6.7, so the tolerance covers one such step too far.
    EXPECT_NEAR(ticker.Position(), -ticker.ActualTextSize(), 7);
}

}  // namespace
