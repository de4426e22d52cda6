/*
 * Draws the toolkit's graphics together in one picture and checks chosen pixels. Separate builders
 * lay out a row of images, a gauge with a tail, a strip of cards under a soft mask and a strip
 * culled by a rectangle. The test places them under one canvas, steps the driver and takes a
 * screenshot. The sampled points depend on positions and sizes set in the builders, so a change to
 * the layout means working out the points again.
 */
#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/shape.h"
#include "support/platform/driver.h"
#include "support/toolkit/test_pictures.h"
#include "toolkit/components/shared_status_ui.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/graphics/optimized_quad_poly_image.h"
#include "toolkit/graphics/optimized_rect_image.h"
#include "toolkit/graphics/rect_culling.h"
#include "toolkit/graphics/single_quad_polygon.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"

namespace {

using namespace Engine;
using namespace Ext::Quelt3D;
using namespace Ext::Quelt3D::UI;

constexpr Color GOLD{1, 0.8f, 0.2f}, SLATE{0.2f, 0.2f, 0.4f};

/// Eight squares by eight, the upper left one red.
Shared<Sprite> Chessboard() {
    auto texture = Testing::SolidTexture(128, 128, SLATE);
    for (int square = 0; square < 64; ++square) {
        const int x = square % 8, y = square / 8;
        // Square 56 is column 0 of row 7, the top row, as y grows upwards. Its sum 0 + 7 is odd,
        // so it is among the painted squares; the even ones keep the slate ground.
        const Color32 color = square == 56 ? Color{1, 0, 0} : GOLD;
        if ((x + y) % 2 == 1) texture->WritePixels({16 * x, 16 * y, 16, 16}, std::vector(256, color));
    }
    return MakeShared<Sprite>(texture);
}

void BuildImages(Builder row) {
    const auto board = Chessboard();
    row.Child("Whole").At(-440, 0).Size(160, 160).Add<OptimizedImage>().SetSprite(board);

    auto& window = row.Child("Window").At(-250, 0).Size(160, 160).Add<OptimizedRectImage>();
    window.SetSprite(board);
    // The half-sized window is centred on the picture and then shifted. Across it starts at 0.5 -
    // 0.25 - 0.25 = 0 and upwards at 0.5 + 0.25 - 0.25 = 0.5, which is the upper left quarter.
    window.SetUv({-0.25f, 0.25f}, {0.5f, 0.5f});

    // The same trapezoid is drawn twice, without and with the correction, to show how the board
    // bends between the narrow top and the wide bottom.
    for (const bool perspective : {false, true}) {
        auto& polygon = row.Child("Polygon").At(perspective ? 180 : -40, 0).Add<SingleQuadPolygon>();
        polygon.quad = QuadPolygon::Quad::Between({-40, 80}, {40, 80}, {100, -80}, {-100, -80});
        polygon.fixToAffineUV = perspective;
        polygon.SetTexture(board->GetTexture());
    }

    auto& beam = row.Child("Beam").At(400, 0).Add<OptimizedQuadPolyImage>();
    // The upper corners are clear and the lower ones keep their default colour, so the beam fades
    // out upwards.
    beam.quad = {{{-40, 80}, Color::Clear()}, {{40, 80}, Color::Clear()}, {{100, -80}}, {{-100, -80}}};
    beam.SetFixToAffineUV(true);
    beam.SetSprite(board);
}

void BuildGauge(Builder track) {
    track.Add<Image>().SetColor(SLATE);
    const Builder bar = track.Child("Bar").Fill();
    auto& gauge = bar.Add<Gauge>();
    gauge.SetColor(GOLD);
    // The track runs from -200 to 200, so three quarters end at x 100. The tail, 36 wide, covers
    // 82 to 118 there, and the samples at 70 and 130 fall on either side of it.
    gauge.SetFillAmount(0.75f);

    const Builder tail = bar.Child("Tail").Anchor(0, 0.5f).Size(36, 36);
    tail.Add<Shape>().SetRadius(Shape::ROUND);
    gauge.tail = SharedStatus::Of(tail);
}

void BuildMaskedStrip(Builder view) {
    // The group is set up before the cards exist, so it has to take in children that are added
    // later.
    view.Add<SoftMask>().Over(view, {100, 0}).AddElements(view.Add<SoftMaskElements>().WithWholeBranch());
    for (int i = -5; i <= 5; ++i) view.Child("Card").At(90.0f * i, 0).Size(80, 80).Add<Shape>().SetRadius(12);
}

void BuildCulledStrip(Builder root) {
    auto& culling = root.Add<RectCulling>();
    culling.cullRectTrans = root.Size(400, 640).GetRectTransform();
    for (int i = -5; i <= 5; ++i) {
        // Cards are 80 wide and 90 apart, and the rectangle ends at 200. The card at 180 starts at
        // 140 and overlaps it; the one at 270 starts at 230 and is culled.
        const Builder card = root.Child("Card").At(90.0f * i, -220).Size(80, 80);
        card.Add<Shape>().SetRadius(12).SetFill(GOLD);
        culling.Add(SharedStatus::Of(card).WithPolicies(SharedStatusUI::VISIBLE_CULL, 0, 1));
    }
}

TEST(GraphicsGallery, IsDrawnAsLaidOut) {
    Testing::Driver driver(1136, 640);
    Builder::Build("Gallery", {}, [](Builder root) {
        root.Add<Canvas>();
        BuildImages(root.Child("Images").At(0, 200));
        BuildGauge(root.Child("Gauge").At(0, 40).Size(400, 20));
        BuildMaskedStrip(root.Child("Masked").At(0, -90).Size(600, 100));
        BuildCulledStrip(root.Child("Culled"));
    });
    driver.Step(2);

    const auto picture = driver.Screenshot("toolkit_graphics");
    // Moves the origin to the centre of the 1136 by 640 picture, so points can be given in the
    // coordinates of the layout.
    const auto at = [&](int x, int y) { return picture->PixelAt(568 + x, 320 + y); };
    // Taken below the lowest strip, whose cards end at -260.
    const Color32 background = at(0, -300);

    EXPECT_EQ(at(-510, 270), Color32(255, 0, 0)) << "the picture is upright";
    EXPECT_EQ(at(70, 40), Color32(GOLD));
    EXPECT_EQ(at(100, 40), Color32(Color::White())) << "the tail";
    EXPECT_EQ(at(130, 40), Color32(SLATE));
    // The mask ends at 300 and fades over 100, so 250 is half covered: white and background mix
    // evenly, within a tolerance of 4.
    EXPECT_NEAR(at(250, -90).r, (255 + background.r) / 2, 4) << "half way through the fade";
    EXPECT_EQ(at(360, -90), background);
    EXPECT_EQ(at(180, -220), Color32(GOLD));
    EXPECT_EQ(at(270, -220), background);
}

}  // namespace
