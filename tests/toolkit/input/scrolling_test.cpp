#include <gtest/gtest.h>

#include "platform/engine/controls/dropdown.h"
#include "platform/engine/graphics/canvas.h"
#include "support/platform/driver.h"
#include "toolkit/input/drag_snap.h"
#include "toolkit/input/event_sensitive_scroll_rect.h"
#include "toolkit/input/routed_scroll_rect.h"
#include "toolkit/input/scroll_rect_ext.h"
#include "toolkit/input/scroll_stalker.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

class Scrolling : public testing::Test {
protected:
    void Build(const Recipe& recipe) {
        Builder::Build("Canvas", {}, [&](Builder root) {
            root.Add<Canvas>();
            recipe(root);
        });
        game.Step();
    }

    /// A view of 400 x 400 that scrolls along one axis.
    template <class View>
    static View& AddView(Builder node, Axis axis) {
        auto& view = node.Size(400, 400).Add<View>();
        view.horizontal = axis == Axis::Horizontal;
        view.vertical = axis == Axis::Vertical;
        view.viewport = node;
        view.content = node.Child("Content").Left().Top().Size(view.horizontal ? Vec2(2000, 400) : Vec2(400, 2000));
        return view;
    }

    Testing::Driver game{1136, 640};
};

TEST_F(Scrolling, AFlickOrHalfAnItemTurnsThePage) {
    std::vector<int> steps;
    Build([&](Builder root) {
        const Builder pages = root.Child("Pages");
        AddView<ScrollView>(pages, Axis::Horizontal);
        auto& snap = pages.Add<DragSnap>();
        snap.direction = DragSnap::DirectionEnum::Horizontal;
        snap.itemSize = 400;
        snap.RegistEndDragListener([&](int step) { steps.push_back(step); });
    });

    game.Drag("Pages", {180, 0}, 100ms);
    game.Drag("Pages", {-180, 0}, 100ms);
    game.Drag("Pages", {-180, 0}, 100ms, 300ms);
    game.Drag("Pages", {-180, 0}, 1s);
    game.Drag("Pages", {-250, 0}, 1s, 300ms);
    EXPECT_EQ(steps, (std::vector{-1, 1, 0, 0, 1}));
}

TEST_F(Scrolling, ADragAcrossAViewGoesToTheViewAroundIt) {
    Ref<ScrollView> outer, inner;
    Build([&](Builder root) {
        outer = AddView<ScrollView>(root.Child("Outer"), Axis::Horizontal);
        inner = AddView<RoutedScrollRect>(root.Find("Outer/Content").Child("Inner").Left(), Axis::Vertical);
    });

    game.Drag("Inner", {-100, 20}, 200ms, 1s);
    EXPECT_LT(outer->content->AnchoredPosition().x, -70);
    EXPECT_EQ(inner->content->AnchoredPosition().y, 0);
    EXPECT_FALSE(outer->IsDragging());

    game.Drag("Inner", {20, 100}, 200ms, 1s);
    EXPECT_GT(inner->content->AnchoredPosition().y, 70);
}

TEST_F(Scrolling, AFlingStopsAtItsBoundReportsItsRestOnceAndMovesTheThumb) {
    std::vector<float> rests;
    Ref<ScrollStalker> stalker;
    Build([&](Builder root) {
        auto& view = AddView<ScrollRectExt>(root.Child("List"), Axis::Vertical);
        view.useMaxClamped = true;
        view.maxClampedPosition = {0, 400};
        view.OnEndVelocityHandler = [&](float position) { rests.push_back(position); };

        stalker = root.Add<ScrollStalker>();
        stalker->scrollRect = view;
        stalker->thumb = root.Child("Thumb");
        stalker->to = {0, 100};
        stalker->autoHide = true;
    });

    game.Drag("List", {0, 200}, 100ms);
    game.Run(6s);
    EXPECT_EQ(rests, std::vector{0.75f});
    EXPECT_FLOAT_EQ(stalker->thumb->AnchoredPosition().y, 75);

    stalker->scrollRect->content->SetHeight(300);
    game.Step();
    EXPECT_FALSE(game.IsShown("Thumb"));
}

TEST_F(Scrolling, ADropdownsListOpensOnTheChosenRow) {
    Ref<ScrollView> list;
    Build([&](Builder root) {
        auto& dropdown = root.Add<Dropdown>();
        dropdown.SetOptions(std::vector<std::string>(20, "Option"));
        dropdown.SetSelectedIndex(10);

        list = AddView<ScrollView>(root.Child("List"), Axis::Vertical);
        root.Find("List").Add<EventSensitiveScrollRect>();
        for (int i = -1; i < 20; ++i) root.Find("List/Content").Child("Row").Anchor(0.5f, 1).At(0, -50 - 100.0f * i);
    });

    const float rowY = list->content->GetNode().Child(11).GetTransform().WorldPosition().y;
    EXPECT_LT(std::abs(rowY), 150);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
