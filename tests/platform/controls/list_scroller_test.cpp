/*
 * Tests the list scroller through a fixture that is its own data source: the scroller asks it for
 * the count, the sizes and the cells, which TakeCell supplies from the prefab. Cell i begins at 20
 * + 110 * i, a cell and its gap, and the expected positions follow from that. Step and Run let
 * time pass for jumps, drags and snapping.
 */
#include "platform/engine/controls/list_scroller.h"

#include <gtest/gtest.h>

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/scene/prefab.h"
#include "support/platform/driver.h"

namespace Testing {
namespace {

using namespace Engine;

/// A row 300 wide of cells 100 wide, 10 apart and 20 from either end.
class List : public testing::Test, public ListSource {
protected:
    List() {
        Builder::Build("Canvas", {}, [this](Builder root) {
            root.Add<Canvas>();
            list = root.Child("List").Size(300, 100).Add<ListScroller>();
            list->direction = Axis::Horizontal;
            list->spacing = 10;
            list->padding = {.left = 20, .right = 20};
            list->SetSource(this);
        });
    }

    int GetNumberOfCells(ListScroller&) override { return count; }
    float GetCellViewSize(ListScroller&, int) override { return 100; }
    Ref<ListCell> GetCellView(ListScroller& scroller, int, int) override { return scroller.TakeCell(prefab); }

    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (const auto& cell : list->ActiveCells()) indices.push_back(cell->dataIndex);
        return indices;
    }

    Driver game{1136, 640};
    Ref<ListScroller> list;
    int count = 1000;
    // Declared before prefab, whose builder counts in it, so that it is set to 0 before a cell can
    // be built.
    int cellsBuilt = 0;
    Shared<Prefab> prefab = MakePrefab("Cell", [this](Builder cell) {
        cell.Add<ListCell>();
        ++cellsBuilt;
    });
};

TEST_F(List, OnlyTheCellsInViewExist) {
    int moves = 0;
    list->scrolled = [&] { ++moves; };
    list->Reload(1);
    game.Step();
    // The content is 40 + 1000 * 100 + 999 * 10 = 110030 long, so the end is position 109730. Cell
    // 997 covers 109690 to 109790 and still shows in part.
    EXPECT_EQ(Shown(), (std::vector{997, 998, 999}));
    EXPECT_EQ(list->ActiveCells().back()->GetRectTransform().WorldBounds(), (Rect{30, -50, 100, 100}));
    EXPECT_EQ(moves, 0);

    for (int position = 0; position < 5000; position += 70) list->SetPosition(position);
    // The last position is 4970, just where cell 45 begins; cell 47 begins at 5190, before the
    // view ends at 5270.
    EXPECT_EQ(Shown(), (std::vector{45, 46, 47}));
    EXPECT_LE(cellsBuilt, 5) << "four in view at most, and the prototype";

    count = 0;
    list->Reload();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->ScrollLength(), 0);
}

TEST_F(List, AJumpCompletesOnceUnlessItIsStopped) {
    int done = 0;
    const ListJump centred{0.5f, 0.5f, true, JumpCurve::OutQuart, 0.3f, [&] { ++done; }};

    list->JumpTo(10, centred);
    game.Run(100ms);
    EXPECT_TRUE(list->IsJumping());
    game.Run(300ms);
    // The cell's middle, at 20 + 1100 + 50, lies on the view's middle, 150 in: position 1020.
    EXPECT_EQ(list->Position(), 20 + 10 * 110 + 50 - 150);
    EXPECT_EQ(done, 1);

    list->JumpTo(10, centred);
    EXPECT_EQ(done, 2) << "a jump to where it already is completes at once";

    list->JumpTo(50, centred).Stop();
    EXPECT_FALSE(list->IsJumping());
    game.Run(1s);
    EXPECT_EQ(done, 2);

    list->JumpTo(5000);
    EXPECT_EQ(list->Position(), list->ScrollLength());
}

TEST_F(List, AJumpReplacedDuringItsLastMoveLeavesTheNewOneRunning) {
    bool done = false;
    list->JumpTo(10, {.curve = JumpCurve::Linear, .seconds = 0.01f, .done = [&] { done = true; }});
    // Runs inside the move that would end the first jump. The scroller must notice the
    // replacement, or it would report the old jump as done and clear the new one.
    list->scrolled = [&] { list->JumpTo(20, {.curve = JumpCurve::Linear, .seconds = 1}); };
    game.WaitUntil([&] { return list->Position() > 0; });
    EXPECT_TRUE(list->IsJumping());
    EXPECT_FALSE(done);
}

TEST_F(List, ALoopHasNoEndAndJumpsTheShortWay) {
    count = 5;
    list->loops = true;
    list->JumpTo(4);
    EXPECT_EQ(Shown(), (std::vector{4, 0, 1}));

    for (int page = 0; page < 40; ++page) {
        game.Step();
        const float from = list->Position();
        list->JumpTo(page % count);
        // This holds from cell 4 to cell 0 as well: the list goes on by one cell and its gap, not
        // back by four.
        ASSERT_FLOAT_EQ(list->Position() - from, 110);
        ASSERT_EQ(Shown().front(), page % count);
    }
}

TEST_F(List, SnapsAfterADragOrASwipeOfTheWheel) {
    list->snapping = true;
    game.Step();
    game.Drag("List", {-180, 0}, 300ms, 500ms);
    game.Run(1s);
    // A drag of 180 brings the view's middle to about 330, in cell 2, which covers 240 to 340.
    // Taking off 100 centres a cell of 100 in a view of 300.
    EXPECT_EQ(list->Position(), list->PositionOf(2) - 100);

    list->View().wheelSwipes = true;
    game.TurnWheel("List", -1);
    game.Run(1s);
    EXPECT_EQ(list->Position(), list->PositionOf(3) - 100);
}

}  // namespace
}  // namespace Testing
