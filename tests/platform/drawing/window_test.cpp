/*
 * Draws scenes through a real window and checks single pixels of the result. Most tests arrange
 * nodes under the root, take a shot and read its red channel at points of the world; after a
 * change a new shot is needed, since the old one stays as it was. Others follow a texture's pixels
 * through drawing, release and the end of the window.
 */
#include "platform/engine/render/window.h"

#include <fstream>

#include <unistd.h>

#include "drawing_fixture.h"
#include "platform/engine/graphics/backdrop_blur.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/graphics/raw_image.h"
#include "platform/engine/graphics/rect_mask.h"
#include "platform/engine/graphics/scenery.h"
#include "platform/engine/graphics/shape.h"

using namespace Engine;

namespace {

// Red reads the shot that Shoot stored, so Shoot has to come first. The offsets 568 and 320 are
// half of the 1136 by 640 view and move the world's origin from the middle to the picture's lower
// left corner.
class Drawn : public Testing::DrawingTest {
protected:
    void Shoot() { shot_ = window_.Screenshot(); }

    /// The red of the last shot's pixel whose lower left corner is that point of the world.
    int Red(int x, int y) const { return shot_->PixelAt(x + 568, y + 320).r; }

    Builder root = NewCanvas();

private:
    Window window_{{}};
    Shared<Texture> shot_;
};

/// A trapezoid whose top edge is a third as wide as its bottom edge, so three times as far away.
class Lane : public RawImage {
protected:
    // The texture coordinates are multiplied by q, and q travels with them. Both then vary
    // linearly over the quad, and dividing one by the other for each pixel gives the foreshortened
    // coordinate.
    void BuildMesh(Mesh& mesh) override {
        const auto corner = [](float x, float y, Vec2 uv, float q) {
            return MeshVertex{{x, y, 0}, Color::White(), Vec4(uv * q, 0, 0), {q, 0, 0, 0}};
        };
        mesh.AddQuad(std::array{corner(-150, 0, {0, 0}, 3), corner(-50, 200, {0, 1}, 1), corner(50, 200, {1, 1}, 1),
                                corner(150, 0, {1, 0}, 3)});
    }
};

TEST_F(Drawn, MasksClipAndGroupsFade) {
    const Builder hard = root.Child("Hard").At(-200, 0);
    hard.Add<RectMask>();
    hard.Add<GroupAlpha>().SetAlpha(0.5f);
    Block(hard.Child("Content").Size(300, 300));

    const auto soft = MakeShared<Material>(Shader::SoftMaskedPlain);
    // A point is scaled by 0.01 and shifted by -2 in x, and the clip edges lie at 1 and -1: x from
    // 100 to 300, y from -100 to 100.
    soft->SetVector(Material::PropertyId("_ClipRange"), {0.01f, 0.01f, -2, 0});
    soft->SetVector(Material::PropertyId("_ClipSharpness"), {5, 0, 0, 0});
    Block(root.Child("Soft").At(200, 0).Size(300, 300)).SetMaterial(soft);

    Shoot();
    EXPECT_NEAR(Red(-151, 0), 128, 1);
    EXPECT_EQ(Red(-150, 0), 0);
    EXPECT_EQ(Red(200, 99), 255);
    EXPECT_EQ(Red(200, 100), 0);
    // The pixel's centre, 290.5, maps to 0.905. The remaining 0.095 times the sharpness of 5 is
    // 0.475, or 121 of 255. A sharpness of 0 in y gives a hard edge instead.
    EXPECT_NEAR(Red(290, 0), 121, 2);
}

TEST_F(Drawn, PerspectiveQuadsForeshortenAndWritesReachTheScreen) {
    const auto texture = MakeShared<Texture>(1, 64);
    auto& lane = root.Child("Lane").Add<Lane>();
    lane.SetTexture(texture);
    lane.SetMaterial(MakeShared<Material>(Shader::Perspective));
    Shoot();
    EXPECT_EQ(Red(0, 100), 0);

    // The first shot has already used the texture, so this write must reach it again. The lower
    // half is white up to v = 0.5. At three quarters of the height q is 1.5 and v * q is 0.75, so
    // the border lies at y = 150, not at 100.
    texture->WritePixels({0, 0, 1, 32}, std::vector<Color32>(32, Color::White()));
    Shoot();
    for (const int x : {-40, 40}) {
        EXPECT_EQ(Red(x, 145), 255);
        EXPECT_EQ(Red(x, 155), 0);
    }
}

TEST_F(Drawn, SceneryFollowsEveryChangeAndKeepsNothingOfWhatLiesOverIt) {
    const auto texture = MakeShared<Texture>(1, 1);
    texture->WritePixels(std::array{Color32{200, 0, 0, 255}});
    const Builder wall = root.Child("Wall").At(0, 100);
    wall.Add<Scenery>();
    wall.Add<RawImage>().SetTexture(texture);
    const Builder note = root.Child("Note").At(0, 100).Size(10, 10);
    Block(note);
    Shoot();

    // The note covered the wall's middle in the first shot. Had it been kept as part of the
    // scenery, 255 would remain here instead of 200.
    note.At(300, 0);
    Shoot();
    EXPECT_EQ(Red(0, 100), 200);
    EXPECT_EQ(Red(0, -100), 0);
    EXPECT_EQ(Red(300, 0), 255);

    texture->WritePixels(std::array{Color32{90, 0, 0, 255}});
    Shoot();
    EXPECT_EQ(Red(0, 100), 90);

    wall.At(0, -100);
    Shoot();
    EXPECT_EQ(Red(0, 100), 0);
    EXPECT_EQ(Red(0, -100), 90);
}

// Unlike Drawn it owns no window, so a test can end one early or do without.
class HeldOnce : public Testing::DrawingTest {};

TEST_F(HeldOnce, ASheetKeepsItsPixelsThroughDrawingAndTheEndOfTheWindow) {
    constexpr Color32 RED{255, 0, 0, 255}, FAINT{0, 255, 0, 128}, CLEAR{0, 0, 0, 0};
    const auto sheet = Texture::MakeSheet(4, 1);
    NewCanvas().Child("Sheet").Add<RawImage>().SetTexture(sheet);
    // The fourth pixel is never written and must stay clear. FAINT is half transparent but has to
    // come back with its full green, so the colours may not be lost to the alpha.
    sheet->WritePixels({0, 0, 3, 1}, std::array{FAINT, RED, RED});

    std::optional<Window> window(Window::Options{});
    window->DrawAndWait();
    sheet->WritePixels({2, 0, 1, 1}, std::array{FAINT});
    EXPECT_EQ(sheet->ReadPixels({1, 0, 3, 1}), (std::vector{RED, FAINT, CLEAR}));

    window.reset();
    EXPECT_EQ(sheet->ReadPixels({0, 0, 4, 1}), (std::vector{FAINT, RED, FAINT, CLEAR}));
}

TEST_F(HeldOnce, AReleasedPictureIsDecodedAgainUnlessItWasPaintedOn) {
    constexpr Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};
    const std::string file = testing::TempDir() + "released" + std::to_string(getpid()) + ".png";
    Texture original(512, 512);
    original.WritePixels({5, 7, 1, 1}, std::array{RED});
    original.WritePng(file);
    std::ifstream stream(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
    // With the file gone, the released pixels can only come back from the encoded bytes.
    std::filesystem::remove(file);

    const auto plain = Texture::Decode(bytes), painted = Texture::Decode(bytes);
    painted->WritePixels({5, 7, 1, 1}, std::array{BLUE});
    // The blue pixel isn't in those bytes, so decoding the painted texture again would lose it.
    Texture::ReleaseIdle();
    EXPECT_EQ(plain->PixelAt(5, 7), RED);
    EXPECT_EQ(painted->PixelAt(5, 7), BLUE);
}

TEST_F(Drawn, ShapesHaveSmoothEdgesAndAnOutlineInside) {
    root.Child("Disc").Add<Shape>().SetRadius(Shape::ROUND).SetFill({0.2f, 0, 0}).SetOutline(Color::White(), 4);
    Shoot();
    EXPECT_EQ(Red(0, 0), 51);
    // The outline lies within the radius of 50, from 46 on, so 47 is white and 51 is outside. The
    // centre of pixel (35, 35) is about 50.2 from the middle, on the edge itself, hence a value
    // between black and white.
    EXPECT_EQ(Red(47, 0), 255);
    EXPECT_EQ(Red(51, 0), 0);
    EXPECT_NEAR(Red(35, 35), 70, 40);
}

TEST_F(Drawn, ABackdropBlursOnlyWhatIsBehindItWhileItsEffectIsOn) {
    Block(root.Child("Behind").Left().Size(568, 640));
    auto& effect = root.Add<BackdropBlur>();
    root.Child("Backdrop").Fill().Add<BlurredBackdrop>().effect = effect;
    Block(root.Child("Front").At(0, 200));

    Shoot();
    EXPECT_NEAR(Red(0, 0), 124, 10);
    // The white block ends at x = 0, so the blur gives about half there and fades to the right.
    // Front comes after the backdrop and stays sharp up to its last column, 49.
    EXPECT_NEAR(Red(10, 0), 40, 15);
    EXPECT_EQ(Red(-100, 0), 255);
    EXPECT_EQ(Red(49, 200), 255);

    effect.SetEnabled(false);
    Shoot();
    EXPECT_EQ(Red(0, 0), 0);
}

TEST_F(Drawn, TheScreenIsCentredBetweenBars) {
    const auto [viewport, zoom] = Letterbox(3000, 1280);
    EXPECT_EQ(zoom, 2);
    // 1280 / 640 gives a zoom of 2, the view is 2 * 1136 = 2272 wide, and (3000 - 2272) / 2 = 364
    // is left on either side.
    EXPECT_EQ(std::tuple(viewport.x, viewport.y, viewport.width), std::tuple(364, 0, 2272));
}

}  // namespace
