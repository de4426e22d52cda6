/*
 * Tests the scrolling list together with its scroller: which cells exist, which records they show
 * and where the list stands. The fixture builds a small list whose rows hold plain numbers, so the
 * tests can compare the active cells' slots with expected values. Binding records fills the cells,
 * after which a test moves the list or changes the records and looks again. Jumps and scrolling
 * advance through the driver's simulated frames.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene/builder.h"
#include "support/core/number_list.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/driver.h"
#include "toolkit/layout/responsive_area_resizer.h"
#include "views/lists/scroller/rolvane_scroll_visible.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"
#include "views/lists/scroller/rolvane_scroller_snap_helper.h"

namespace Program::View::Common {

namespace {

using namespace std::chrono_literals;
using Engine::Builder;
using Engine::Padding;
using RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt;
using RolvaneUI::RolvaneScroller::Ext::RolvaneScrollVisible;
using Testing::CountTo;
using Cell = Testing::NumberCell<>;

/// Rows of 50 units in a viewport of 400, with 10 units of padding above and 30 below.
class ListViewTest : public testing::Test {
protected:
    ListViewTest() {
        Builder::Build("List", nullptr, [this](Builder node) {
            scroller = node.Size(300, 400).Add<RolvaneScrollerExt>();
            scroller->padding = {.left = 5, .right = 5, .top = 10, .bottom = 30};

            list = node.Add<Testing::NumberList<>>();
            list->scroller = scroller;
            list->resizerElement = node.Child("Area").Inactive().Add<Ext::Quelt3D::UI::ResponsiveAreaResizer>();
            // The lambda reads the stride when it runs, not here, so a test that wants more slots
            // sets the stride before it binds.
            list->cellViewPrefab = Engine::MakePrefab(
                "Row", [this](Builder row) { row.Pivot(0, 1).Height(50).Add<Cell>().slots.resize(list->stride); });
        });
    }

    // The active cells in the scroller's order, each as its slots; a slot without a record holds
    // -1.
    std::vector<std::vector<int>> Shown() const {
        std::vector<std::vector<int>> cells;
        for (const auto& cell : scroller->ActiveCells()) cells.push_back(cell.As<Cell>()->slots);
        return cells;
    }

    Testing::Driver game;
    Ref<RolvaneScrollerExt> scroller;
    Ref<Testing::NumberList<>> list;
};

TEST_F(ListViewTest, TenThousandRowsKeepOnlyTheVisibleCellsAndScrollWithoutAllocating) {
    list->Bind(CountTo(10'000));
    const auto scrollFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Small moves stay within a row or cross one edge, while every tenth frame jumps far
            // enough to replace all the cells. The 340 frames end at 34 * 9001 + 306 * 37 =
            // 317356, well before the end of the list.
            list->SetPosition(list->Position() + (frame % 10 == 0 ? 9'001 : 37));
            game.Step();
        }
    };
    // Warms up first, so that cells and buffers have been created before allocations are counted.
    scrollFor(40);

    const Testing::AllocationCounter allocations;
    scrollFor(300);
    EXPECT_EQ(allocations.Count(), 0u);

    // A viewport of 400 shows eight rows of 50, or nine when the first and last are cut. This is
    // checked after the count, because gathering the cells may allocate.
    EXPECT_LE(list->GetNode().GetAllInChildren<Cell>().size(), 9u);
    EXPECT_EQ(Shown().front().front(), static_cast<int>((list->Position() - 10) / 50));
}

TEST_F(ListViewTest, DealsRecordsToCells) {
    struct Case {
        int records, crossSectionalStride;
        std::vector<std::vector<int>> cells;
    };
    // With a cross stride of 0 the records fill one cell after another. Otherwise they are dealt
    // in turn over as many cells as the cross stride, or more if the records need them: 12 records
    // in threes need 4 cells, and 5 need 2.
    const std::vector<Case> cases{
        {7, 0, {{0, 1, 2}, {3, 4, 5}, {6, -1, -1}}},
        {4, 3, {{0, 3, -1}, {1, -1, -1}, {2, -1, -1}}},
        {12, 3, {{0, 4, 8}, {1, 5, 9}, {2, 6, 10}, {3, 7, 11}}},
        {5, 1, {{0, 2, 4}, {1, 3, -1}}},  // Fewer cells than slots, and still no record is lost.
        {0, 0, {}},
    };

    list->stride = 3;
    for (const Case& each : cases) {
        list->crossSectionalStride = each.crossSectionalStride;
        list->Bind(CountTo(each.records));
        EXPECT_EQ(Shown(), each.cells);
        EXPECT_EQ(scroller->IsEnabled(), each.records > 0);
    }
}

TEST_F(ListViewTest, ARefreshShowsChangedRecordsAlsoInCellsFilledWhileInactive) {
    const auto numbers = CountTo(3);
    list->GetNode().SetActive(false);
    list->Bind(numbers);
    list->GetNode().SetActive(true);

    // A negative index inserts at the front, giving 7, 0, 1, 2. Removing index 2 then takes out
    // the 1, and index 3 no longer exists.
    numbers->Insert(-4, MakeShared<int>(7));
    EXPECT_TRUE(numbers->RemoveAt(2));
    EXPECT_FALSE(numbers->RemoveAt(3));
    list->Refresh();

    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{7}, {0}, {2}}));
}

TEST_F(ListViewTest, AFocusJumpAimsAheadOfItsRecordAndStopsAtTheEnds) {
    list->Bind(CountTo(100));

    list->SetFocusAt(22);
    // Puts the middle of row 20, two before the record, in the middle of the viewport: 10 of
    // padding, 20 rows, half a row, less half the viewport, which is 835.
    EXPECT_EQ(list->Position(), 10 + 20 * 50 + 25 - 200);

    list->SetFocusAt(99);
    EXPECT_EQ(list->Position(), list->GetScrollSize());

    list->SetFocusAt(1);
    EXPECT_EQ(list->Position(), 0);
}

TEST_F(ListViewTest, OnlyAJumpThatArrivesCompletes) {
    int completed = 0;
    const FocusJump glide{.animTime = 0.3f, .jumpComplete = [&] { ++completed; }};

    list->SetFocusAt(0, glide);
    // With nothing bound there is nowhere to arrive, so the callback stays silent.
    EXPECT_EQ(completed, 0) << "no cells";

    list->Bind(CountTo(100));
    list->SetFocusAt(0, glide);
    EXPECT_EQ(completed, 1) << "already there";

    list->SetFocusAt(50, glide);
    game.Run(100ms);
    // Comes 100 ms into a glide of 300 ms, so the first jump never arrives and only this one
    // completes.
    list->SetFocusAt(80, glide);
    game.Run(1s);
    EXPECT_EQ(completed, 2) << "the first was replaced";

    list->SetEnabled(false);
    list->SetFocusAt(0, glide);
    game.Run(1s);
    EXPECT_EQ(completed, 2) << "disabled";
}

TEST_F(ListViewTest, PaddingFollowsTheViewportAndAResizeKeepsThePlace) {
    list->baseScrollRectSize = 300;
    list->dynamicPaddingNormalizedOffset = {.left = 1, .right = 1, .top = 0, .bottom = 2};
    list->Bind(CountTo(100));
    // Bound twice to show that the extra padding is not added twice: the top stays 110, not 210.
    list->Bind(CountTo(100));

    // The viewport is 100 larger than the base size. An offset of 0 takes all of that, 1 takes
    // half and 2 takes none.
    EXPECT_EQ(list->ToController<BaseListView::Controller>()->DeltaPadding(), (Padding{50, 50, 100, 0}));
    EXPECT_EQ(scroller->padding, (Padding{5, 5, 110, 30}));

    list->baseScrollRectSize = 100;
    list->SetPosition(list->GetScrollSize() / 2);
    // The difference is now 300, so the top padding grows to 310. The position moves with the
    // longer content and stays halfway.
    list->resizerElement->OnResizePostProcessListener()();

    EXPECT_EQ(scroller->padding.top, 310);
    EXPECT_EQ(list->Position(), list->GetScrollSize() / 2);
}

TEST_F(ListViewTest, TellsWhereACellLiesAgainstTheViewport) {
    using State = RolvaneScrollVisible::State;
    list->Bind(CountTo(20));
    const auto check = [&](int index) { return RolvaneScrollVisible::Check(scroller, index, -1, 0, 0, -25); };

    // Row n spans 10 + 50n to 60 + 50n, and the viewport now covers 110 to 510. Row 1 ends at 110
    // and row 10 starts at 510, and merely touching an edge counts as outside. There is no row 20.
    list->SetPosition(110);
    EXPECT_EQ(check(1), State::OutOfLowerBound);
    EXPECT_EQ(check(2), State::Included);
    EXPECT_EQ(check(10), State::OutOfUpperBound);
    EXPECT_EQ(check(20), State::Unknown);

    // The viewport covers 120 to 520, which cuts row 2 (110 to 160) and row 10 (510 to 560).
    list->SetPosition(120);
    EXPECT_EQ(check(2), State::IntersectedLowerBound);
    EXPECT_EQ(check(10), State::IntersectedUpperBound);
}

TEST_F(ListViewTest, HandsOutPreloadedCellsFromTheLast) {
    const auto build = [&] { return list->cellViewPrefab->Instantiate()->Get<Cell>(); };
    const Ref<Cell> first = build(), second = build();
    std::vector preloaded{first, second};

    EXPECT_EQ(scroller->GetCellViewByPreloaded(list->cellViewPrefab, preloaded), second);
    EXPECT_EQ(scroller->GetCellViewByPreloaded(list->cellViewPrefab, preloaded), first);
    // The vector is empty by now, so a new cell is made from the prefab. All three end up below
    // the container.
    EXPECT_TRUE(scroller->GetCellViewByPreloaded(list->cellViewPrefab, preloaded));
    EXPECT_EQ(scroller->Container().GetNode().ChildCount(), 3);
}

TEST_F(ListViewTest, TheSnapHelperRestoresOnlyWhatItSwitchedOff) {
    auto& helper = list->GetNode().Add<Ext::RolvaneScroller::RolvaneScrollerSnapHelper>();
    game.Step();

    // Starting with snapping off matters too: the end of a drag must not switch on what was off
    // before it.
    for (const bool snapping : {true, false}) {
        scroller->snapping = snapping;
        helper.WhenDragBegins({});
        EXPECT_FALSE(scroller->snapping);
        helper.WhenDragEnds({});
        EXPECT_EQ(scroller->snapping, snapping);
    }
}

}  // namespace

}  // namespace Program::View::Common
