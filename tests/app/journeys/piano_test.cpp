/*
 * Takes pianos from being earned or granted through upgrading and equipping, and checks the popups
 * against PianoItem and the server's gold. The inventory lists cards by position, a card opens the
 * edit popup, and equipping closes that popup and returns to the list. Positions depend on the tab
 * and sort order in use, so a card number is valid only for the list as it stands at that moment.
 */
#include <gmock/gmock.h>

#include "content/piano/piano_item.h"
#include "controllers/piano/piano_inventory_controller.h"
#include "flow/lobby/lobby.h"
#include "flow/tour/tour_play.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/shop_steps.h"
#include "support/app/tour_steps.h"

using namespace Program;
using namespace Testing;
using Model::Service::Content::PianoItem;
using Presents::Helper::PianoInventoryController;

namespace {

// The codes by which the server grants pianos and PianoItem names them.
constexpr int64_t ROSEWOOD = 202, IVORY = 203, AURORA = 204;

class Pianos : public Journey {
protected:
    void OpenInventory() {
        game.Tap("TaskBar/Piano");
        game.WaitForPopup("PianoInventoryPopup");
    }

    // `card` is a position in the visible list, counted from 0, not a piano's code.
    void Examine(int card) {
        game.Tap("Pianos/" + std::to_string(card) + "/Card");
        game.WaitForPopup("PianoEditPopup");
        game.WaitUntilSettled();
    }

    // Returns while the upgrade is still being shown, so a caller can act in the middle of it or
    // wait for its end itself.
    void Upgrade() {
        game.Tap("Buttons/Upgrade");
        game.WaitUntilShown("Stage/Gathering");
    }

    std::string Edited(const std::string& path) { return game.TextOf("PianoEditPopup/" + path); }
};

TEST_F(Pianos, OneIsUpgradedAndEquipped) {
    game.StartAsReturningPlayer([&] {
        // Pays for exactly two upgrades, which cost 2000 together and leave 300, too little for a
        // third.
        server.SetGold(2300);
        server.Grant(ROSEWOOD);
    });
    OpenInventory();
    game.Shoot("journey_piano_inventory");
    EXPECT_TRUE(game.IsShown("Pianos/0/Marks/Equipped"));
    EXPECT_FALSE(game.IsShown("Tabs/Special"));

    Examine(1);
    game.Shoot("journey_piano_edit");
    EXPECT_EQ(Edited("Option0/Bonus"), "+10 XP");
    EXPECT_EQ(Edited("Option0/Next"), "+2 XP");

    Upgrade();
    // Back during the upgrade must not close the popup: its bonus is read right after, and has
    // grown from +10 by the promised +2 to +12.
    game.Back();
    game.Shoot("journey_piano_upgrading", 1100ms);
    EXPECT_EQ(Edited("Option0/Bonus"), "+12 XP");
    game.WaitUntilSettled();
    EXPECT_EQ(Edited("Emblem/Level"), "2");

    Upgrade();
    // This time the upgrade runs without a key press, so both ways through it are covered.
    game.WaitUntil([&] { return Edited("Emblem/Level") == "3"; });
    game.WaitUntilSettled();
    EXPECT_EQ(server.Gold(), 300);
    EXPECT_EQ(game.TextOf("TopBar/Gold/Amount"), "300");
    EXPECT_EQ(Edited("Option0/Next"), "") << "the next level cannot be paid for";
    game.Shoot("journey_piano_too_dear");

    game.Tap("Buttons/Equip");
    game.WaitUntilGone("PianoEditPopup");
    EXPECT_TRUE(game.IsShown("Pianos/1/Marks/Equipped"));
    EXPECT_FALSE(game.IsShown("Pianos/0/Marks/Equipped"));

    game.Back();
    game.WaitFor<Presents::Lobby>();
    // Only a new start shows that the choice and the level were kept and not just displayed.
    game.Relaunch();
    EXPECT_EQ(PianoItem::YourPiano()->Code(), ROSEWOOD);
    EXPECT_EQ(PianoItem::YourPiano()->LevelCode(), 3);
}

TEST_F(Pianos, AnUpgradeWithoutTheGoldIsRefusedAndOfferedAgain) {
    game.StartAsReturningPlayer([&] { server.SetGold(499); });
    OpenInventory();
    Examine(0);

    game.Tap("Buttons/Upgrade");
    game.WaitUntilShown("BtnOk");
    game.Shoot("journey_piano_no_gold");
    EXPECT_FALSE(game.IsShown("PianoInventoryPopup"));

    game.Tap("BtnOk");
    WaitForShop(game);
    CloseShop(game);
    // Closing the shop must lead back to the same piano with its button usable, and the gold must
    // be as before.
    game.WaitUntil([&] { return game.CanTap("Buttons/Upgrade"); });
    EXPECT_EQ(server.Gold(), 499);

    game.Tap("PianoEditPopup/Back");
    game.WaitUntil([&] { return game.CanTap("Pianos/0/Card"); });
}

TEST_F(Pianos, TheListIsFilteredAndALockedOneLeadsToWhereItIsEarned) {
    game.StartAsReturningPlayer([&] {
        server.Grant(AURORA);
        server.SetClearCount(7);
    });
    OpenInventory();

    game.Tap("Tabs/Special");
    EXPECT_EQ(game.TextOf("Pianos/0/Name"), "Aurora");
    game.Shoot("journey_piano_special");

    game.Tap("Sort");
    // Two taps move the sort setting on twice, to one under which the Special tab has nothing to
    // list.
    game.Tap("Sort");
    game.Shoot("journey_piano_empty");
    EXPECT_TRUE(game.IsShown("Pianos/Empty"));

    game.Tap("Tabs/Regular");
    EXPECT_EQ(game.TextOf("Pianos/0/Count/Max"), "20") << "the nearest comes first";
    Examine(1);
    game.Shoot("journey_piano_locked");
    game.Tap("Buttons/Try");
    game.WaitFor<Presents::TourPlay>();
    // Trying for a locked piano leaves for the tour, so the inventory has to be closed and not
    // just covered.
    EXPECT_FALSE(PianoInventoryController::IsOpened());
}

TEST_F(Pianos, TheDetailPageChangesThePiano) {
    game.StartAsReturningPlayer([&] { server.Grant(IVORY); });
    OpenTourStage(game, 1);
    game.Tap("PlayDetailPagePopup/Piano");
    game.WaitForPopup("PianoInventoryPopup");
    game.Shoot("journey_piano_over_detail");

    Examine(2);
    game.Tap("Buttons/Equip");
    // The inventory was opened over the detail page, so its own back button must uncover that page
    // and not the lobby.
    game.Tap("PianoInventoryPopup/Header/Back");
    game.Shoot("journey_piano_detail");
    EXPECT_EQ(PianoItem::YourPiano()->Code(), IVORY);
    EXPECT_TRUE(game.CanTap("PlayDetailPagePopup/Piano"));
}

TEST_F(Pianos, OneThatAPlayEarnsIsClaimedAfterTheResult) {
    // One clear short of the 20 that the list gives as the nearest goal, so a single play earns
    // the piano.
    game.StartAsReturningPlayer([&] { server.SetClearCount(19); });
    StartTourStage(game, 1);
    PlayChart(game);
    ReachResult(game);
    // Reaching the result is not enough; the piano is claimed on the way out of it.
    EXPECT_FALSE(PianoItem::Contains(IVORY));

    LeaveResult(game, "journey_piano_claim");
    EXPECT_TRUE(PianoItem::IsNewPiano(IVORY));
    game.Relaunch();
    OpenInventory();
    game.Shoot("journey_piano_new");
    EXPECT_TRUE(game.IsShown("Pianos/2/Marks/New"));

    Examine(2);
    // Opening the piano is what takes its new mark away; the relaunch before did not.
    EXPECT_FALSE(PianoItem::IsNewPiano(IVORY));
}

TEST_F(Pianos, ClosingDuringTheLoadEndsEveryWaitAndShowsNothing) {
    game.StartAsReturningPlayer();

    // Closes once in the same frame as the opening and once a frame later, as the load may stand
    // at a different point each time. The callback fails the test if the inventory is ever shown.
    for (int frames = 0; frames < 2; ++frames) {
        PianoInventoryController::OpenAndShow({}, {}, [] { ADD_FAILURE() << "shown"; });
        game.Step(frames);
        PianoInventoryController::Close();
        game.WaitFor<Presents::Lobby>();
        EXPECT_FALSE(game.IsShown("PianoInventoryPopup"));
    }
}

}  // namespace
