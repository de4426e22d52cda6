/*
 * Checks the geometry of a fan of lanes that leave one point at the top and spread towards the
 * bottom, along with the touch boxes and arcs placed by the same kind of settings. Most tests call
 * Open first, since it stores the fan's measures and then has the component work from them. Depth
 * runs from 0 at the top to 1 at the bottom.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene/builder.h"
#include "play/perspective/perspective2d_settings.h"
#include "play/perspective/perspective2d_sphere_settings.h"
#include "play/perspective/perspective2d_touch_box.h"
#include "support/platform/driver.h"
#include "toolkit/engine/box2d.h"

namespace {

using namespace Perspective2d;
using Engine::Vec2;

class Perspective : public testing::Test {
protected:
    /// A fan whose half width is 600.
    Perspective2dSettings& Open(int count, bool isRectangle) {
        lanes.top = 700;
        lanes.bottom = 100;
        // The half width comes from the height and the angle: (700 - 100) * tan(45) = 600.
        lanes.degree = 45;
        lanes.count = count;
        lanes.isRectangle = isRectangle;
        lanes.Open();
        return lanes;
    }

    Testing::Driver driver;
    Engine::Node& node = Engine::Node::Create("Lanes");
    // Members are built in the order they are declared, so the node must stay above the component
    // that is added to it.
    Perspective2dSettings& lanes = node.Add<Perspective2dSettings>();
};

TEST_F(Perspective, SpacesTheLanesByEitherRule) {
    struct Case {
        int count;
        bool isRectangle;
        int lane;
        float x;
    };
    // Eleven rectangular lanes lie 110 apart around lane 5, so lane 0 is at -5 * 110. Without the
    // flag, eleven lanes are spaced unevenly: 70 next to the middle, yet still 550 at the edge.
    // Ten lanes have no middle one: 1200 / 10 = 120 apart, with lane 4 at -0.5 * 120.
    for (const Case& c : std::initializer_list<Case>{{11, true, 0, -550},
                                                     {11, true, 6, 110},
                                                     {11, false, 4, -70},
                                                     {11, false, 5, 0},
                                                     {11, false, 10, 550},
                                                     {10, false, 4, -60},
                                                     {10, false, 6, 180},
                                                     {1, false, 0, 0}}) {
        Open(c.count, c.isRectangle);
        EXPECT_NEAR(lanes.Sample(c.lane, 1).x, c.x, 0.01f) << c.count << " lanes, lane " << c.lane;
        EXPECT_EQ(lanes.Sample(c.lane, 0), Vec2(0, 700));
    }
    EXPECT_NEAR(Open(11, true).SampleMid(5, 1).x, 55, 0.01f);
}

TEST_F(Perspective, ATouchBoxGrowsWithItsDepthAndLeansOutwards) {
    Open(11, true);
    EXPECT_EQ(lanes.ToAcceleration(0.5f), 0.5f) << "an acceleration of 0 counts as 1";

    lanes.SetAcceleration(2);
    auto& box = node.Add<Ext::Quelt3D::Box2d>();
    // The box's own 0.1 is added to 0.4 and the sum raised to the acceleration: 0.5 * 0.5 = 0.25.
    // The size shrinks to that quarter, and the centre moves by the offset times the new size: 0.5
    // * 50 = 25 outwards and 1 * 25 upwards from y = 700 - 600 * 0.25 = 550.
    Perspective2dTouchBox{0.1f, {0.5f, 1}, {200, 100}}.SetBox(box, lanes, 0, 0.4f);

    EXPECT_EQ(box.Size(), Vec2(50, 25));
    EXPECT_NEAR(box.Center().x, -550 * 0.25f - 25, 0.01f);
    EXPECT_NEAR(box.Center().y, 550 + 25, 0.01f);
}

TEST_F(Perspective, TheCreditShowsAfterThirtyOneFramesInTheCorner) {
    // The finger is never lifted, so it is held through all the steps. The fan is not opened here;
    // the component alone is enough.
    driver.FingerDown(0, {10, 710});
    driver.Step(30);
    EXPECT_FALSE(node.Find("PI"));

    driver.Step();
    EXPECT_EQ(driver.TextOf("Lanes/PI"), "Velmarto Studio");
}

TEST_F(Perspective, AnArcRunsThroughRisingAngles) {
    auto& sphere = node.Add<Perspective2dSphereSettings>();
    sphere.Radius = 10;
    sphere.Degrees = {{.DegreeStart = -90, .DegreeEnd = 90}};
    sphere.Reset();

    // Reset fills in the centre: the mean angle of -90 and 90 is 0, which points along x at the
    // radius. Going round the other way would put it at -10.
    EXPECT_EQ(sphere.Degrees[0].DegreeCenter, 0);
    EXPECT_EQ(sphere.Degrees[0].PosCenter, Vec2(10, 0));
}

}  // namespace
