/*
 * Drives two developer views through the function keys they listen to. Place puts a view on the
 * stage, Press sends a key and lets frames pass, and the tests then look at the rectangle or at
 * the number of open popups.
 */
#include <gtest/gtest.h>

#include "platform/engine/input/input_feed.h"
#include "screens/developer/popup_test_views.h"
#include "screens/developer/rect_transform_test_view.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using Engine::Builder;
using Engine::Vec2;

struct DeveloperViews : testing::Test {
    template <class View>
    View& Place() {
        // The stage owns the view, so the reference is good for as long as the fixture keeps the
        // node.
        return *stage.Build([](Builder root) { root.Child("View").Add<View>(); }).template GetInChildren<View>();
    }

    void Press(int functionKey) {
        Engine::InputFeed::PressFunctionKey(functionKey);
        // The key takes effect in the frames after the press, so these must run before anything is
        // checked.
        stage.Step(2);
    }

    Stage stage;
};

TEST_F(DeveloperViews, TheRectangleIsPlacedAndThenStretchedFromItsOrigin) {
    using Program::View::Test::RectTransformTestView;
    auto& view = Place<RectTransformTestView>();
    view.testTarget = view.GetRectTransform();
    view.editorTestEdge = RectTransformTestView::Edge::Right;
    view.editorTestInset = 10;
    view.editorTestSize = 40;

    Press(1);
    EXPECT_EQ(view.testTarget->AnchorMin(), Vec2(1, 0.5f));
    // The right edge lies 10 inside the parent's right side. With a size of 40 the left edge is at
    // -50, and the height still runs from -50 to 50.
    EXPECT_EQ(view.testTarget->OffsetMax(), Vec2(-10, 50));
    Press(3);
    Press(3);
    // Two presses widen the rectangle from 40 to 80 by moving its right edge from -10 to 30, while
    // the lower left corner stays where it was.
    EXPECT_EQ(view.testTarget->OffsetMin(), Vec2(-50, -50));
    EXPECT_EQ(view.testTarget->OffsetMax(), Vec2(30, 50));
}

TEST_F(DeveloperViews, AKeyOpensItsDraftOnce) {
    using Program::Test::TestView::BenefitsTestView;
    // The path has to match the one the view opens letter by letter, including its unusual
    // spelling.
    Engine::Resources::RegisterPrefab("Prefab/Popup/Temp/CardEffectPopoup",
                                      [](Builder root) { root.Add<Stage::Popup>(); });
    Place<BenefitsTestView>();

    Press(2);
    EXPECT_EQ(Stage::Popup::OpenCount(), 0);
    Press(1);
    // Two frames have passed since the press, yet only one popup may be open.
    EXPECT_EQ(Stage::Popup::OpenCount(), 1);
}

}  // namespace
}  // namespace Testing
