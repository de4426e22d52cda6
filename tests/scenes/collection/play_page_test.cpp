/*
 * Assembles a play page from bare nodes in code and checks its stack of chart buttons and its two
 * linked option menus. BuildPage wires the parts, with BuildPattern for a chart button and
 * BuildMenu for a menu, and the fixture then lays the page out with three charts. Buttons move
 * between parent nodes, so a path such as "Front/B" tells where a button stands.
 */
#include "screens/collection/play_page/play_page.h"

#include <gtest/gtest.h>

#include "platform/engine/text/text.h"
#include "support/scenes/stage.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {
namespace {

using Engine::Builder;

PatternTypeButton& BuildPattern(Builder node) {
    auto& pattern = node.Add<PatternTypeButton>();
    pattern.button = node.Add<Engine::Button>();
    pattern.stars = node.Add<Common::Stars>();
    pattern.starAchieve = node.Add<Common::AchievableStar>();
    pattern.difficult = node.Add<Common::DifficultLabelTypeB>();
    pattern.grey = SharedStatus::Of(node.Child("Grey"));

    // The label component sits on the button's own node, but its text and its visibility belong to
    // the child "Score", which the tests read.
    const Builder score = node.Child("Score");
    pattern.score = node.Add<Common::IconLabel>();
    pattern.score->text = score.Add<Engine::Text>();
    pattern.score->textStatus = SharedStatus::Of(score);
    return pattern;
}

OptionPopupButton& BuildMenu(Builder node, Builder backdrop) {
    auto& menu = node.Add<OptionPopupButton>();
    menu.button = node.Add<Engine::Button>();
    menu.text = node.Add<Engine::Text>();
    // Both menus get the same backdrop node, so whichever is open has to keep it shown.
    menu.black = SharedStatus::Of(backdrop);
    menu.pop = SharedStatus::Of(node.Child("Menu"));
    for (const char* name : {"x1", "x2"}) {
        const Builder row = node.Find("Menu").Child(name);
        auto& option = row.Add<OptionPopupButton::AvailableButton>();
        option.button = row.Add<Engine::Button>();
        option.text = row.Add<Engine::Text>();
        option.SetText(name);
        menu.subButtons.emplace_back(option);
    }
    return menu;
}

/// Four buttons for two places.
void BuildPage(Builder root) {
    auto& page = root.Add<PlayPage>();
    auto& stack = *(page.buttonController = root.Add<PatternTypeButtonController>());
    stack.tempDocker = root.Child("Parked").Add<PatternTypeButtonTempDocker>();
    for (const char* name : {"Back", "Front"})
        stack.dockers.emplace_back(root.Child(name).Add<PatternTypeButtonDocker>());
    // The buttons start inactive under "Parked" and are brought out by the layout.
    for (const char* name : {"A", "B", "C", "D"})
        stack.buttons.emplace_back(BuildPattern(root.Find("Parked").Child(name).Inactive()));

    const Builder backdrop = root.Child("Backdrop");
    page.blackButton = backdrop.Add<Engine::Button>();
    page.option1Button = BuildMenu(root.Child("Speed"), backdrop);
    page.option2Button = BuildMenu(root.Child("Size"), backdrop);
    // The link is set on this side: opening Size closes Speed, which is the order that the menu
    // test uses.
    page.option2Button->linked = {page.option1Button};
}

struct PlayPageTest : testing::Test {
    PlayPageTest() {
        // Three records for four buttons, so D has no chart. The layout call focuses chart 1,
        // which is B, gives the first option index 0 and the second -1, meaning no choice.
        std::vector<PatternTypeButtonController::ButtonData> datas(3);
        datas[1].score = 1'204'310;
        page.SetPageLayout(datas, 1, 0, -1);
    }

    Testing::Stage stage;
    // Must be declared after stage, since members are initialised in that order and the page is
    // built on the stage.
    PlayPage& page = *stage.Build(BuildPage).GetInChildren<PlayPage>();
};

TEST_F(PlayPageTest, TheFocusedChartIsInFrontAndTheRestQueueOrWait) {
    EXPECT_EQ(stage.TextOf("Front/B/Score"), "1,204,310");
    EXPECT_FALSE(page.buttonController->buttons[1]->IsShowGrey());
    EXPECT_TRUE(page.GetNode().Find("Back/C/Grey")->IsActiveInTree());
    EXPECT_FALSE(page.GetNode().Find("Back/C/Score")->IsActive());

    // One turn brings the waiting A to the back place and sends B from the front to the parked
    // ones, where it is inactive.
    page.buttonController->Rotate(true);
    EXPECT_TRUE(page.GetNode().Find("Back/A")->IsActive());
    EXPECT_FALSE(page.GetNode().Find("Parked/B")->IsActive());
}

TEST_F(PlayPageTest, LinkedMenusShareTheBackdropAndOnlyReportAChoice) {
    EXPECT_EQ(stage.TextOf("Speed"), "SPEEDx1");
    // Index 0 shows the name of the first row, "x1"; index -1 has no row and shows "NULL".
    EXPECT_EQ(stage.TextOf("Size"), "SPEEDNULL");

    page.SetOption1SubMenuOpened(true);
    page.SetOption2SubMenuOpened(true);
    EXPECT_FALSE(page.Option1SubMenuOpened());
    // Closing the first menu must not take away the backdrop that the second one now needs.
    EXPECT_TRUE(page.blackButton->IsActiveAndEnabled());

    std::string chosen;
    page.BindEvent(PlayPage::Event::SelectSubOption2, [&](int, const Value& name) { chosen = name.As<std::string>(); });
    page.option2Button->GetSubButton(1)->Button()->Click();
    EXPECT_EQ(chosen, "x2");
    // The click reports "x2" but leaves the focus at -1; setting it is up to whoever handles the
    // event.
    EXPECT_EQ(page.Option2Focus(), -1);
}

}  // namespace
}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
