#include <gtest/gtest.h>

#include "platform/engine/text/text.h"
#include "support/platform/world_test.h"
#include "toolkit/layout/boxes.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using ALIGN = AlignedBox::ALIGN;

class RectBoxes : public Testing::WorldTest {
protected:
    FoldableRectBox& FiveSlots(int dataCount) {
        FoldableRectBox& box = Boxes::FoldableRow(root.Child("Box"), ALIGN::LeftOrBottom);
        for (int i = 0; i < 5; ++i) Boxes::Element(box, "Icon").Size(10, 10);
        box.count = 5;
        box.dataCount = dataCount;
        box.autoAlignment = true;
        return box;
    }

    static std::string Visibility(const RectBox& box) {
        std::string states;
        for (const auto& slot : box.elems) states += slot->IsVisibled() ? 'x' : '-';
        return states;
    }

    Builder root{Node::Create("Root")};
};

TEST_F(RectBoxes, ElementsThatAreOffLeaveNoGap) {
    RectBox& row = Boxes::Row(root.Size(200, 40), ALIGN::LeftOrBottom, 10);
    for (const float width : {50, 20, 30}) Boxes::Element(row, "Icon").Width(width);
    row.UpdateAlignment();
    EXPECT_EQ(row.ActualLength(), 120);

    row.SetElemState(1, false);
    row.SetElemStateRange(7, 1, false);
    row.SetMinUnitWidth(35);
    row.UpdateAlignment();
    EXPECT_EQ(Visibility(row), "x-x");
    EXPECT_EQ(row.ActualLength(), 95);
    EXPECT_EQ(row[0]->CachedRectTransform()->WorldBounds().x, -100);

    row.SetElemStateRange(0, 10, false);
    row.UpdateAlignment();
    EXPECT_EQ(row.ActualLength(), 0);
}

TEST_F(RectBoxes, AColumnIsCentredScaledOrFittedAlongItsHeight) {
    RectBox& column = Boxes::Column(root.Size(40, 100), ALIGN::Center);
    const Builder element = Boxes::Element(column, "Panel").Height(60);
    column.alignOffset = {5, 7};
    column.bestFit = true;
    column.UpdateAlignment();
    EXPECT_EQ(column.alignBase->AnchoredPosition(), Vec2(5, -13));

    element.Height(200);
    column.UpdateAlignment();
    EXPECT_EQ(column.alignBase->LocalScale(), Vec3(0.5f, 0.5f, 1));

    column.autoFit = true;
    column.UpdateAlignment();
    EXPECT_EQ(column.Size(), Vec2(40, 200));
    EXPECT_EQ(column.alignBase->LocalScale(), Vec3(1));
}

TEST_F(RectBoxes, TheIndicatorTakesTheLastSlotWhileDataIsLeftOver) {
    FoldableRectBox& box = FiveSlots(8);
    const Builder more = root.Child("More");
    box.useFold = true;
    box.foldBase = SharedStatus::Of(more);
    box.foldCountText = more.Add<Text>();
    box.format = "+{0}";
    Step(2);
    EXPECT_EQ(Visibility(box), "xxxx-");
    EXPECT_EQ(box.foldCountText->GetText(), "+4");
    EXPECT_EQ(more.GetRectTransform().LocalPosition().x, 40);

    box.SetDataCount(3);
    Step(2);
    EXPECT_EQ(Visibility(box), "xxx--");
    EXPECT_FALSE(box.foldBase->IsVisibled());
}

TEST_F(RectBoxes, WithoutAnIndicatorTheLastSlotIsOn) {
    FoldableRectBox& box = FiveSlots(3);
    Step(2);
    EXPECT_EQ(Visibility(box), "xxx--");
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
