/*
 * Drives the kit's scrolling lists and navigators with gestures and direct calls, then checks
 * where they come to rest and what they tell their listeners. The listeners are made by Note,
 * which writes each call into an Events list as a word and an index, so order and repeats can be
 * compared at once. The page list and the cover flow have fixtures that build and bind them; the
 * pager, the menu and the dots are built within their tests. Many cases interrupt a movement
 * half-way, since a listener told of a beginning must still be told of its end.
 */
#include <gtest/gtest.h>

#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "support/core/number_list.h"
#include "support/scenes/stage.h"
#include "views/lists/cover_flow/base_cover_flow_cell_view.h"
#include "views/lists/cover_flow/base_cover_flow_list_view.h"
#include "views/lists/menus/base_menu_navigator.h"
#include "views/lists/menus/selective_navigator.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/paging/base_page_scroller.h"

namespace Kit {

namespace {

using namespace std::chrono_literals;
using Testing::CountTo;
using Events = std::vector<std::string>;

// The listener keeps a reference to the list of events, so that list must be alive whenever the
// listener is called. The word is copied.
Engine::Delegate<void(int)> Note(Events& events, std::string what) {
    return [&events, what](int index) { events.push_back(what + " " + std::to_string(index)); };
}

/// How far the middle of a node lies from the middle of the screen.
float OffCentre(const Engine::Node& node) {
    // World x is 0 in the middle of the screen, so the centre is itself the distance, negative to
    // the left.
    return node.GetRectTransform().WorldBounds().Centre().x;
}

class PageListTest : public testing::Test {
protected:
    // The selection and the listeners are set before Bind, so the list opens on page 3 and any
    // event raised by the binding itself would be recorded.
    PageListTest() {
        stage.Build([this](Builder page) {
            const Builder node = page.Child("Pages").FillX().Height(300);
            list = node.Add<Testing::NumberList<Common::BasePageListView>>();
            PageList(node, *list, {.pageLength = 400}, [](Builder cell) { cell.Add<Testing::NumberCell<>>(); });
        });
        list->SetSelectedIndex(3);
        list->onBeginToScroll = Note(events, "begin");
        list->onEndToScroll = Note(events, "end");
        list->Bind(CountTo(8));
    }

    /// The selected page once the list has come to rest, which must be with that page in the middle.
    int Settle() {
        stage.Run(600ms);
        // The first and the last page rest against a padding that is cut to whole units.
        EXPECT_NEAR(OffCentre(stage.NodeAt("Cells/" + std::to_string(list->SelectedIndex()))), 0, 2);
        EXPECT_FALSE(list->IsScrolling());
        return list->SelectedIndex();
    }

    Testing::Stage stage{2400, 1080};
    Ref<Testing::NumberList<Common::BasePageListView>> list;
    Events events;
};

TEST_F(PageListTest, EveryGestureEndsOnAPage) {
    EXPECT_EQ(Settle(), 3);
    EXPECT_EQ(events, Events{}) << "a binding tells nobody";

    stage.Drag("Pages", {-80, 0}, 500ms, 300ms);
    EXPECT_EQ(Settle(), 3) << "a short, slow drag";

    // The same distance as before in a fifth of the time: here speed, not distance, turns the
    // page.
    stage.Drag("Pages", {-80, 0}, 100ms);
    EXPECT_EQ(Settle(), 4) << "a flick";

    // Dragging to the right goes back, from page 4 to 2.
    stage.Drag("Pages", {690, 0}, 800ms, 300ms);
    EXPECT_EQ(Settle(), 2) << "a drag across two pages";

    stage.TurnWheel("Pages", -1);
    EXPECT_EQ(Settle(), 3) << "the wheel";
}

TEST_F(PageListTest, ButtonsWaitForTheListAndStopAtItsEnd) {
    list->ToScroll(6, false);
    // The list is still on its way to 6. Next takes effect after that scroll has ended, and the
    // Prev that follows it leaves no event.
    list->OnClickNext();
    list->OnClickPrev();
    EXPECT_EQ(Settle(), 7);

    // Page 7 is the last of eight. The list stays there but still tells a beginning and an end, so
    // a listener waiting for the end is not left hanging.
    list->OnClickNext();
    EXPECT_EQ(Settle(), 7);
    EXPECT_EQ(events, (Events{"begin 6", "end 6", "begin 7", "end 7", "begin 7", "end 7"}));
}

TEST_F(PageListTest, AJumpThatIsCutShortStillEnds) {
    list->ToScroll(5, true);
    // Cuts the first jump short: "end 5" has to come before "begin 0". Two frames later the new
    // binding interrupts the second jump, which still ends on page 0.
    list->ToScroll(0, true);
    stage.Step(2);
    list->Bind(CountTo(8));

    EXPECT_EQ(Settle(), 0);
    EXPECT_EQ(events, (Events{"begin 5", "end 5", "begin 0", "end 0"}));
}

class CoverFlowTest : public testing::Test {
protected:
    using Cell = Testing::NumberCell<Common::BaseCoverFlowCellView,
                                     Common::BaseCoverFlowCellView::CoverFlowController<Testing::Numbers, int>>;

    CoverFlowTest() {
        stage.Build([this](Builder page) {
            const Builder node = page.Child("Flow").FillX().Height(300);
            list = node.Add<Testing::NumberList<Common::BaseCoverFlowListView>>();
            CoverFlow(node, *list, {.itemLength = 300, .sideScale = 0.5f}, [](Builder cell) { cell.Add<Cell>(); });
        });
        // The listeners are attached after Bind here, so the events hold only what the gestures
        // cause.
        list->Bind(CountTo(12));
        list->onOutOfFocusListener = Note(events, "leave");
        list->onDetectNextFocusListener = Note(events, "next");
        list->onFocusListener = Note(events, "focus");
    }

    // The scale is read from the face inside the cell, not from the cell itself.
    float ScaleOf(const std::string& item) {
        return stage.NodeAt("Cells/" + item + "/Face").GetTransform().LocalScale().x;
    }
    float FocusOffCentre() { return OffCentre(stage.NodeAt("Cells/" + std::to_string(list->SelectedIndex()))); }

    Testing::Stage stage;
    Ref<Testing::NumberList<Common::BaseCoverFlowListView>> list;
    Events events;
};

TEST_F(CoverFlowTest, ADragLeavesOneItemAndFocusesTheNearest) {
    stage.Drag("Flow", {-380, 0}, 400ms, 400ms);
    stage.Run(1s);

    // The item left, the one found next and the one focused are each told once, in this order.
    EXPECT_EQ(events, (Events{"leave 0", "next 1", "focus 1"}));
    EXPECT_NEAR(FocusOffCentre(), 0, 1);
    EXPECT_NEAR(ScaleOf("1"), 1, 0.01f);
    // A neighbour of the focused item rests at the side scale given to CoverFlow, 0.5.
    EXPECT_NEAR(ScaleOf("2"), 0.5f, 0.01f);
}

TEST_F(CoverFlowTest, PulledPastItsStartItSpringsBackAndThenReportsTheFocus) {
    stage.Drag("Flow", {200, 0}, 200ms, 400ms);
    // Beyond the start there is no other item, so item 0 is both left and found next. The focus is
    // not told until the list has sprung back.
    EXPECT_EQ(events, (Events{"leave 0", "next 0"}));

    stage.Run(1s);
    EXPECT_EQ(events.back(), "focus 0");
    EXPECT_NEAR(FocusOffCentre(), 0, 1);
}

TEST_F(CoverFlowTest, AFlingSnapsOnlyOnceItIsSlowOrHalted) {
    stage.Drag("Flow", {-400, 0}, 100ms);
    stage.Step(3);
    // Three frames after a fast drag the list is still flying, so no next item has been picked.
    EXPECT_EQ(events, Events{"leave 0"});

    // The tap halts the fling, which lets the list snap: the next item and the focus bring the
    // events to three. Which item it lands on is left open.
    stage.Tap("Flow");
    stage.Run(1s);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_NEAR(FocusOffCentre(), 0, 1);
}

TEST(PageScroller, TurnsPagesAndShowsOnlyTheNeighbours) {
    Testing::Stage stage;
    Ref<Common::BasePageScroller> pager;
    stage.Build([&](Builder page) {
        const Builder node = page.Child("Pager").Size(600, 300);
        pager = node.Add<Common::BasePageScroller>();
        PageScroller(node, *pager, 5, [](Builder, int) {});
    });
    // One character for each page, x for visible: "xxx--" means page 1 with a neighbour on either
    // side.
    const auto shown = [&] {
        std::string pages;
        for (const auto& page : pager->holder->pages) pages += page->IsVisibled() ? 'x' : '-';
        return pages;
    };
    Events events;
    pager->onEndToScroll = Note(events, "end");

    stage.Drag("Pager", {-100, 0}, 100ms);
    stage.Run(500ms);
    EXPECT_NEAR(OffCentre(stage.NodeAt("Page1")), 0, 0.01f);
    EXPECT_EQ(shown(), "xxx--");

    pager->SetCellOffset(0.042f);
    pager->ToScroll(2, 1);
    stage.Run(500ms);
    // Page 2 lies at -2 × 600 = -1200, and the offset moves it by 0.042 × 600 = 25.2, giving
    // -1174.8.
    EXPECT_FLOAT_EQ(pager->ContentPosition(), -1174.8f);

    // Page 9 does not exist, so the target becomes the last one, 4. Switching the node off
    // mid-scroll finishes the turn at once: the right pages are visible and the end is told.
    pager->ToScroll(9, 1);
    pager->GetNode().SetActive(false);
    EXPECT_EQ(shown(), "---xx");
    EXPECT_FALSE(pager->IsScrolling());
    EXPECT_EQ(events, (Events{"end 1", "end 2", "end 4"}));
}

TEST(MenuNavigator, TheChosenTabGrowsEvenWhenATweenIsCutShort) {
    Testing::Stage stage;
    Ref<Common::BaseMenuNavigator> menu;
    stage.Build([&](Builder page) {
        const Builder node = page.Child("Menu").FillX();
        menu = node.Add<Common::BaseMenuNavigator>();
        MenuNavigator(node, *menu, 4, [](Builder, int) {});
    });
    // A tap on a tab calls the menu's own ToTween, so the tap below starts a tween by itself.
    menu->onClickMenuListener = {menu, &Common::BaseMenuNavigator::ToTween};

    stage.Tap("Tab3");
    EXPECT_TRUE(menu->IsTweening());
    // Chooses tab 1 while tab 3 is still growing.
    menu->ToTween(1, -1);
    stage.Run(500ms);

    std::vector<float> sizes;
    for (const auto& tab : menu->holder->menuElements) sizes.push_back(menu->GetSize(tab->RTransform()));
    // The chosen tab is twice as wide as the others. Tab 3 is back at exactly 106, so the tween
    // that was cut short leaves nothing behind.
    EXPECT_EQ(sizes, (std::vector<float>{106, 212, 106, 106}));
    EXPECT_FALSE(menu->IsTweening());
    // Ten elements from index 1 are asked for, but of four tabs only 1, 2 and 3 exist, so the
    // range is cut to them.
    EXPECT_EQ(menu->holder->GetMenuRange(1, 10)->size(), 3u);
}

TEST(PageDots, ShowOnlyThoseInUseAndLightTheNearest) {
    Testing::Stage stage;
    Ref<Common::SelectiveNavigator> dots;
    stage.Build([&](Builder page) { dots = PageDots(page.Child("Dots"), 5); });

    // Three of the five dots are in use. Index 7 is beyond them, so the last one in use, dot 2, is
    // lit.
    dots->Reset(3, 7);

    EXPECT_EQ(dots->GetElement(2)->Index(), 1);
    EXPECT_EQ(dots->GetElement(1)->Index(), 0);
    EXPECT_TRUE(stage.IsShown("Dot2"));
    EXPECT_FALSE(stage.IsShown("Dot3"));
}

}  // namespace

}  // namespace Kit
