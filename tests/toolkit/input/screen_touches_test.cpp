#include "toolkit/input/screen_touches.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/screen.h"
#include "support/platform/driver.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using State = ScreenTouches::State;
using States = std::vector<State>;

struct Tracker : ScreenTouches {
    void OnRemoveTouch(Handle& handle) override { removed.push_back(handle.id); }

    std::vector<int> removed;
};

class ScreenTouchesTest : public testing::Test {
protected:
    ScreenTouchesTest() {
        Responsive::SetViewportAreaSize(Screen::DESIGN_SIZE);
        QueltExtension::SetOriginSafeArea({100, 0, 2272, 1280}, true);
        touches = Node::Create("Touches").Add<Tracker>();
    }

    ~ScreenTouchesTest() override { QueltExtension::SetOriginSafeArea({}, true); }

    States Poll() {
        game.Step();
        touches->UpdateTouches();

        States states;
        for (auto* node = touches->First(); node; node = node->Next()) states.push_back(node->value->state);
        return states;
    }

    Testing::Driver game{2472, 1280};
    Ref<Tracker> touches;
};

TEST_F(ScreenTouchesTest, FollowsAFingerInDesignUnitsOfTheSafeArea) {
    game.FingerDown(0, {300, 640});
    ASSERT_EQ(Poll(), States{State::Start});
    EXPECT_NEAR(glm::distance(touches->First()->value->screenPosition, Vec2(100, 320)), 0, 0.5f);

    EXPECT_EQ(Poll(), States{State::Held});
    game.FingerMove(0, {310, 640});
    EXPECT_EQ(Poll(), States{State::Moved});
    game.FingerUp(0);
    EXPECT_EQ(Poll(), States{State::End});
    EXPECT_FALSE(touches->Find(0));
    EXPECT_EQ(Poll(), States{});
    EXPECT_EQ(touches->removed, std::vector{0});
}

TEST_F(ScreenTouchesTest, APressAfterTheEndIsANewFinger) {
    touches->PressSimulate(7, {5, 6});
    EXPECT_EQ(Poll(), States{State::Start});
    EXPECT_EQ(Poll(), States{State::End});

    touches->PressSimulate(7, {5, 6});
    EXPECT_EQ(Poll(), States{State::Start});
    EXPECT_EQ(touches->removed, std::vector{7});
}

TEST_F(ScreenTouchesTest, GrowsPastItsPoolAndClearsAllButTheQueue) {
    for (int id = 0; id < 33; ++id) touches->PressSimulate(id, {});
    EXPECT_EQ(Poll().size(), 33u);

    touches->PressSimulate(1, {});
    touches->Clear();
    EXPECT_EQ(touches->removed.size(), 33u);
    EXPECT_EQ(Poll(), States{State::Start});
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
