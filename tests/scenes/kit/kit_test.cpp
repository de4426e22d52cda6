/*
 * Puts the kit's widgets together on one sample page and checks that it can be used at several
 * screen shapes, then checks a button press and an entrance on their own. BuildSampler lays out
 * the page and hands a panel to BuildCard for the widgets inside. The tests find controls by the
 * child names given here, so renaming a child such as "Play" or "Skip" breaks them.
 */
#include "scenes/kit/kit.h"

#include <gtest/gtest.h>

#include "support/scenes/stage.h"
#include "views/popups/view_helper.h"

namespace Kit {
namespace {

using namespace std::chrono_literals;

void BuildCard(Builder card) {
    Overline(card.Child("Composer").Left(32).Top(28), "Ludwig van Beethoven");
    Label(card.Child("Piece").Left(32).Top(48), DISPLAY, "Für Elise");
    Badge(card.Child("Difficulty").Left(32).Top(120), NORMAL, "Normal 4");
    SolidBadge(card.Child("New").Left(168).Top(120), BRASS, "New");

    const Builder stars = Row(card.Child("Stars").Left(256).Top(120).Size(180, 28), 6, 0);
    // The first three of the five stars are lit. All five share one child name, so a lookup by
    // name cannot tell them apart.
    for (int star = 0; star < 5; ++star) Icon(stars.Child("Star"), "star", star < 3 ? BRASS : LINE);

    Label(card.Child("Score").Right(32).Top(48), FIGURE.Right(), "943,210");
    Divider(card.Child("Divider").FillX(32, 32).Top(168));
    Body(card.Child("Mission").Left(32).Top(184), "Reach a combo of 60");
    Caption(card.Child("Hint").Left(32).Top(212), "First Recital · stage 3 of 6");
    ProgressBar(card.Child("Life").Left(32).Top(252), EASY).SetFillAmount(0.6f);
    Slider(card.Child("Offset").Right(32).Top(184)).SetValue(0.4f);

    IconButton(card.Child("Info").Left(20).Bottom(24), "info");
    OutlineButton(card.Child("Locked").Right(280).Bottom(24), "Locked").button->SetInteractable(false);
    BrassButton(card.Child("Play").Right(32).Bottom(24), "Play");
}

void BuildSampler(Builder page) {
    Pill(page.Child("Gold").Right(MARGIN).Top(12));
    // The tabs hang from the node that PageHeader returns, which ties them to the header rather
    // than to the page.
    const Builder tabs = Row(PageHeader(page, "First Recital").node.Child("Tabs").Right(MARGIN).Size(520, TOUCH), 0, 1);
    Tab(tabs.Child("Easy"), "Easy", EASY);
    // One tab, and one choice below, is put in state 1, so the pictures show both looks side by
    // side.
    Tab(tabs.Child("Normal"), "Normal", NORMAL).state->SetIndex(1);
    Tab(tabs.Child("Technical"), "Technical", TECHNICAL);

    // The 328 kept free on the right holds the league card, 256 wide, with its margin. Both share
    // the insets 152 and 120, so they line up at top and bottom.
    BuildCard(EaseIn(Panel(page.Child("Card").Fill(MARGIN, 152, 328, 120))));
    Heading(
        Card(page.Child("League").Right(MARGIN).FillY(152, 120).Width(256), LEAGUE).Child("Name").Left(28).Bottom(24),
        "League");

    const Builder foot = Row(page.Child("Foot").FillX(MARGIN, MARGIN).Bottom(36).Height(TOUCH), 16, 0);
    // The negative offsets push the dot 4 units out over the button's corner.
    NoticeDot(PlainButton(foot.Child("Postbox"), "Postbox").node.Child("Notice").Right(-4).Top(-4));
    Choice(foot.Child("Slow"), "Slow");
    Choice(foot.Child("Fast"), "Fast").state->SetIndex(1);
    InputField(foot.Child("Name").Width(280), "Your name");
    TextButton(foot.Child("Skip"), "Skip");
}

TEST(Kit, APageIsWithinReachOnAnyScreenUntilAPopupCoversIt) {
    // A 16:9 screen, a wider one and a 4:3 one. The width alone names the pictures, so each size
    // needs a width of its own.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1680, 720}, {1024, 768}}) {
        Testing::Stage stage(width, height);
        stage.Build(&BuildSampler);
        stage.Shoot(Engine::Format("kit-{0}", width));
        for (const char* control : {"Header/Back", "Technical", "Play", "Skip"})
            EXPECT_TRUE(stage.CanTap(control)) << control;

        Program::View::Common::ViewHelper::OpenNetworkErrorPopup("The server could not be reached.", "", nullptr);
        stage.Shoot(Engine::Format("kit-{0}-covered", width));
        // The back button was within reach a moment ago; only the popup has changed that.
        EXPECT_FALSE(stage.CanTap("Header/Back"));
    }
}

TEST(Kit, AButtonAnswersInTheFrameOfThePress) {
    Testing::Stage stage;
    stage.Build([](Builder page) { BrassButton(page.Child("Play")); });
    const Engine::GraphicRenderer& light = stage.NodeAt("Play/Light").Get<Engine::Graphic>()->Renderer();
    EXPECT_EQ(light.Tint().a, 0);

    // The button is built without any offset and the finger lands in the middle of the screen. A
    // single step follows, so a light that faded in over several frames would fail.
    stage.FingerDown(0, Engine::Screen::Size() / 2.0f);
    stage.Step();
    EXPECT_EQ(light.Tint().a, 1);
}

TEST(Kit, AnInterruptedEntranceLeavesItsNodeWhereItWas) {
    Testing::Stage stage;
    Engine::Node& card = *stage.Build([](Builder page) { EaseIn(page.Child("Card").Centre(10, 20)); }).Find("Card");
    // The entrance starts below the resting place, so at this point the card is still on its way.
    EXPECT_LT(card.GetRectTransform().AnchoredPosition().y, 20);

    // Cuts the entrance short and starts it again. If the second run took the half-way position
    // for the resting place, the card would end up too low.
    card.SetActive(false);
    card.SetActive(true);
    stage.Run(500ms);
    EXPECT_EQ(card.GetRectTransform().AnchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(card.Get<Engine::GroupAlpha>()->Alpha(), 1);
}

}  // namespace
}  // namespace Kit
