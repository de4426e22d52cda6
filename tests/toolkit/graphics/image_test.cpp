/*
 * Checks the geometry that image components produce and the values that gauges and group colours
 * pass on. Tests on meshes set properties and then read bounds, texture coordinates or vertices;
 * gauge tests set an amount and read the fill and the place of the tail. Some effects arrive with
 * the next step and others at once, so the position of each Step call is part of what is tested.
 * Nodes are 100 by 100 unless a test resizes them.
 */
#include "support/platform/world_test.h"
#include "support/toolkit/test_pictures.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/graphics/group_color.h"
#include "toolkit/graphics/multiple_quad_polygon.h"
#include "toolkit/graphics/optimized_rect_image.h"
#include "toolkit/graphics/simple_gauge.h"

namespace {

using namespace Engine;
using namespace Ext::Quelt3D;
using namespace Ext::Quelt3D::UI;
using namespace Testing;

class Images : public WorldTest {
protected:
    // Vertices 2 and 1 are opposite corners, so they span the whole picture area, provided the
    // quad is not rotated.
    static Rect UvOf(Graphic& upright) {
        const auto vertices = upright.CurrentMesh().Vertices();
        return Rect::FromCorners(Vec2(vertices[2].uv0), Vec2(vertices[1].uv0));
    }

    Builder root{Node::Create("Root")};
};

TEST_F(Images, FillCutsQuadAndPictureAlikeEvenWhenStretched) {
    auto& image = root.Child("Bar").Fill().Add<OptimizedFilledImage>();
    image.SetSprite(SpriteStrip(2)[1]);
    image.SetFillAmount(0.25f);
    // Origin 1 fills from the right: a quarter of 100 is 25, from 25 to 50. The sprite is the
    // right half of its texture, so the picture keeps the last 0.5 x 0.25 = 0.125, starting at
    // 0.875.
    image.SetFillOrigin(1);
    EXPECT_TRUE(SameRect(image.CurrentMesh().Bounds(), {25, -50, 25, 100}));
    EXPECT_TRUE(SameRect(UvOf(image), {0.875f, 0, 0.125f, 1}));

    image.SetFillMethod(Image::FillMethod::Vertical);
    image.SetFillOrigin(0);
    image.SetBorderMin({0, 10});
    image.SetBorderMax({0, 20});
    // The borders leave 100 - 10 - 20 = 70 to fill. A quarter is 17.5, with the lower border 27.5,
    // and pixel perfection cuts that to 27.
    image.SetPixelPerfect(true);
    EXPECT_TRUE(SameRect(image.CurrentMesh().Bounds(), {-50, -50, 100, 27}));

    image.SetFillAmount(0);
    EXPECT_TRUE(image.CurrentMesh().IsEmpty());
}

TEST_F(Images, WindowScalesAroundItsPivotAndScrolls) {
    auto& image = root.Pivot(0, 1).Add<OptimizedRectImage>();
    image.SetSprite(SpriteStrip(2)[1]);
    image.SetUv({0.25f, 0}, {0.5f, 0.5f});
    // In the sprite the window starts at 0.5 + 0.25 - 0.25 = 0.5 across and 0.25 upwards. Across,
    // the sprite covers 0.5 to 1 of the texture, so that becomes 0.75 with a width of 0.25.
    EXPECT_TRUE(SameRect(UvOf(image), {0.75f, 0.25f, 0.25f, 0.5f}));
    EXPECT_TRUE(SameRect(image.CurrentMesh().Bounds(), image.Area()));

    // The change is too small to count, so the mesh is not built again.
    image.SetUvScale({0.5f, 0.500001f});
    EXPECT_FALSE(image.IsMeshDirty());
}

TEST_F(Images, PolygonsWeighTheirCornersForPerspective) {
    auto& polygon = root.Add<MultipleQuadPolygon>();
    polygon.fixToAffineUV = true;
    polygon.quads = {QuadPolygon::Quad::Between({-1, 1}, {1, 1}, {3, 0}, {-3, 0}), QuadPolygon::Quad{}};

    const auto vertices = polygon.CurrentMesh().Vertices();
    // The diagonals of the first quad cut each other 1 to 3, as its edges are 2 and 6 long. A
    // corner weighs 1 plus its own part over the opposite one: 1 + 1/3 above and 1 + 3 below. The
    // second quad has no extent and gets weights of 1.
    const std::array factors{4 / 3.0f, 4 / 3.0f, 4.0f, 4.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    ASSERT_EQ(vertices.size(), factors.size());
    for (int i = 0; const Polygon::Vertex& vertex : polygon) {
        EXPECT_FLOAT_EQ(vertices[i].uv1.x, factors[i]);
        // The coordinate is stored already multiplied by its weight, with the weight itself beside
        // it in uv1.
        EXPECT_FLOAT_EQ(vertices[i].uv0.x, factors[i] * vertex.uv.x);
        ++i;
    }
    EXPECT_THROW(polygon[-1], RangeError);
}

TEST_F(Images, GaugeHoldsItsTailInsideAndHidesItAtTheEnds) {
    auto& gauge = root.Add<Gauge>();
    gauge.tail = SharedStatus::Of(root.Child("Tail"));
    gauge.tailOffsetMin = gauge.tailOffsetMax = 5;

    // On a width of 100 the tail would sit at 2, 50 and 99. The offsets of 5 hold it between 5 and
    // 95.
    for (const auto& [amount, x] : {std::pair{0.02f, 5}, {0.5f, 50}, {0.99f, 95}}) {
        gauge.SetFillAmount(amount);
        Step();
        EXPECT_EQ(gauge.tail->GetRectTransform().AnchoredPosition().x, x);
    }

    gauge.SetFillAmount(1);
    Step();
    EXPECT_FALSE(gauge.tail->IsVisibled());
    // Takes effect without a step, unlike the change of amount before it.
    gauge.SetAlwaysShowTailEnd(true);
    EXPECT_TRUE(gauge.tail->IsVisibled());
}

TEST_F(Images, SimpleGaugePadsAllButTheEnds) {
    auto& gauge = root.Inactive().Width(200).Add<SimpleGauge>();
    gauge.image = root.Add<OptimizedFilledImage>();
    gauge.image->SetFillOrigin(1);
    gauge.tail = SharedStatus::Of(root.Child("Tail"));
    gauge.paddingStart = 0.1f;
    gauge.paddingLast = 0.2f;

    // The ends stay exact, with 1.3 limited to 1. Between them the padding narrows the range: 0.1
    // + 0.5 x (1 - 0.1 - 0.2) = 0.45.
    for (const auto& [value, fill] : {std::pair{0.0f, 0.0f}, {1.3f, 1.0f}, {0.5f, 0.45f}}) {
        gauge.ChangeValue(value);
        EXPECT_FLOAT_EQ(gauge.FillAmount(), fill);
    }
    // Filling from the right, the end of the bar is at (1 - 0.45) x 200 = 110.
    EXPECT_FLOAT_EQ(gauge.tail->GetRectTransform().AnchoredPosition().x, 110);
}

TEST_F(Images, GroupColorAppliesAWrittenFieldInTheSameFrame) {
    auto& image = root.Add<Image>();
    image.SetColor({1, 0, 0});
    auto& group = root.Add<GroupColor>();
    group.targets = {nullptr, image};
    group.alphaOnly = true;
    Step();

    // A plain field write calls nothing, so the step has to notice the new value. With alphaOnly
    // the image keeps its red and takes just the 0.5; the null target is passed over.
    group.color = {0, 1, 0, 0.5f};
    Step();
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 0.5f}));
}

}  // namespace
