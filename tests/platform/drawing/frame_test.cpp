/*
 * Checks how a tree of nodes becomes an ordered, batched frame, and which graphic lies under a
 * point. Each test builds nodes below canvases, then reads them through the draw order, the hit
 * test, the frame builder or a graphic's own mesh, comparing names, counts and vertices rather
 * than pixels. Later expectations rest on the changes made before them, so the steps within a test
 * can't be reordered.
 */
#include <gmock/gmock.h>

#include "drawing_fixture.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/graphics/rect_mask.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/render/frame_builder.h"
#include "platform/engine/text/text.h"
#include "support/platform/allocation_counter.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Frames : public Testing::DrawingTest {
protected:
    static std::vector<std::string> Order() {
        DrawOrder order;
        std::vector<std::string> names;
        for (const PlacedGraphic& placed : order.Collect()) names.push_back(placed.graphic->Name());
        return names;
    }

    // Takes a point of the world and turns it into a screen point for HitTest; a miss gives
    // "nothing" rather than a null reference.
    static std::string HitAt(float x, float y) {
        const Ref<Graphic> hit = HitTest(Camera::WorldToScreen({x, y}));
        return hit ? hit->Name() : "nothing";
    }

    FrameBuilder frames;
};

class CountingGraphic : public Graphic {
public:
    int builds = 0;

protected:
    // Counts first and then hands over to the base class, so the graphic still has its usual mesh
    // and takes part in batches.
    void BuildMesh(Mesh& mesh) override {
        ++builds;
        Graphic::BuildMesh(mesh);
    }
};

TEST_F(Frames, ARootCanvasCoversTheScreenInDesignUnits) {
    Screen::SetSize(2560, 1280);
    const Builder root = NewCanvas();
    EXPECT_EQ(root.GetRectTransform().Size(), Vec2(1280, 640));

    // The smaller ratio sets the scale: 2560 / 320 is 8 and 1280 / 320 is 4, so the canvas is 2560
    // / 4 = 640 by 320 units.
    root.Ensure<Canvas>().SetReferenceSize({320, 320});
    EXPECT_EQ(root.GetRectTransform().Size(), Vec2(640, 320));
    EXPECT_EQ(root.GetRectTransform().WorldBounds(), Camera::View());
}

TEST_F(Frames, AreOrderedByCameraThenSortingOrderThenTree) {
    Block(NewCanvas().Child("Overlay"));

    auto& camera = Node::Create("Camera").Add<Camera>();
    const Builder root = NewCanvas();
    root.Ensure<Canvas>().SetMode(Canvas::Mode::Camera);
    root.Ensure<Canvas>().SetCamera(camera);
    // Front comes before Behind in the tree, so only the sorting orders 5 and -1 can put Behind
    // first and Front after the root's own blocks, which keep tree order. Overlay was created
    // first, yet is drawn after all that belongs to the camera.
    for (const auto& [name, order] : {std::pair{"Front", 5}, {"Behind", -1}}) {
        Block(root.Child(std::string("Before") + name));
        const Builder nested = root.Child(name);
        nested.Add<Canvas>().SetSortingOrder(order);
        Block(nested);
    }
    EXPECT_THAT(Order(), ElementsAre("Behind", "BeforeFront", "BeforeBehind", "Front", "Overlay"));

    // The block of a disabled canvas vanishes; it doesn't fall back to the canvas above it.
    root.Find("Front").Ensure<Canvas>().SetEnabled(false);
    EXPECT_THAT(Order(), ElementsAre("Behind", "BeforeFront", "BeforeBehind", "Overlay"));
    camera.GetNode().SetActive(false);
    EXPECT_THAT(Order(), ElementsAre("Overlay"));
}

TEST_F(Frames, HitsHonourMasksGroupsTurnsAndTheCullFlag) {
    const Builder root = NewCanvas();
    Block(root.Child("Back").Fill());
    const Builder mask = root.Child("Mask").Size(200, 200);
    mask.Add<RectMask>();
    auto& group = mask.Add<GroupAlpha>();
    // Turned by 90 degrees, the bar spans 10 units either side of the middle and 200 up and down,
    // but the mask cuts it at 100. So (0, 90) hits it, (90, 0) would hit only an unturned bar, and
    // (0, 110) is masked away.
    auto& bar = Block(mask.Child("Bar").Size(400, 20).Rotate(90));

    EXPECT_EQ(HitAt(0, 90), "Bar");
    EXPECT_EQ(HitAt(90, 0), "Back");
    EXPECT_EQ(HitAt(0, 110), "Back");

    // Being invisible doesn't stop a group from taking hits; only its input flag does.
    group.SetAlpha(0);
    EXPECT_EQ(HitAt(0, 0), "Bar");
    group.SetBlocksInput(false);
    EXPECT_EQ(HitAt(0, 0), "Back");
    group.SetBlocksInput(true);
    bar.Renderer().SetCulled(true);
    EXPECT_EQ(HitAt(0, 0), "Back");
}

TEST_F(Frames, MeshesAreRebuiltOnlyWhenChangedAndSeen) {
    const Builder node = NewCanvas().Child("Graphic");
    auto& graphic = node.Add<CountingGraphic>();
    frames.Build();
    // Moving and scaling leave the mesh as it was, so the second build adds nothing to the count.
    node.At(30, 0).Scale(2);
    frames.Build();
    EXPECT_EQ(graphic.builds, 1);

    // The new size calls for a new mesh, but far out of view it is put off until the graphic is
    // seen again.
    node.Size(20, 20).At(1'100'000, 0);
    EXPECT_TRUE(frames.Build().batches.empty());
    EXPECT_EQ(graphic.builds, 1);

    node.At(0, 0);
    EXPECT_EQ(frames.Build().indices.size(), 6u);
    EXPECT_EQ(graphic.builds, 2);
}

TEST_F(Frames, SmallShapesTextAndLightShareABatchAndARunningScoreAllocatesNothing) {
    Builder::Build("Hud", NewCanvas(), [](Builder hud) {
        hud.Child("Panel").Size(60, 24).Add<Shape>().SetRadius(12).SetOutline(Color::Black(), 2);
        hud.Child("Score").Add<Text>().SetStyle({.size = 20, .tabularFigures = true});
        Block(hud.Child("Glow").Size(30, 30)).SetMaterial(MakeShared<Material>(Shader::Additive));
    });
    Text& score = *World::Roots().front()->GetInChildren<Text>();
    score.SetText("0");
    EXPECT_EQ(frames.Build().batches.size(), 1u);

    // Counting starts after the first build, so what that build allocates is left out. The texts
    // then grow from one to nine characters, and even that may not allocate.
    const Testing::AllocationCounter allocations;
    for (const char* text : {"0", "1,234", "56,789", "1,000,000"}) {
        score.SetText(text);
        frames.Build();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(Frames, SlicedBordersKeepTheirSizeUntilTheyMeet) {
    const Builder node = NewCanvas().Child("Image").Pivot(0, 0).Size(100, 6);
    auto& image = node.Add<Image>();
    // At 2 pixels per unit the borders are 4 left, 4 below, 8 right and 8 above. The width holds 4
    // + 8, but the height of 6 is half of 12, so the vertical ones shrink to 2 and 4 and meet at y
    // = 2.
    image.SetSprite(MakeShared<Sprite>(MakeShared<Texture>(32, 32), Rect{0, 0, 32, 32}, Vec2(), Vec4(8, 8, 16, 16), 2));
    image.SetMode(Image::Mode::Sliced);

    const auto vertices = image.CurrentMesh().Vertices();
    EXPECT_EQ(vertices[5].position, Vec3(4, 2, 0));
    EXPECT_EQ(vertices[10].position, Vec3(92, 2, 0));
    EXPECT_EQ(Vec2(vertices[10].uv0), Vec2(0.5f));

    image.SetMode(Image::Mode::Filled);
    // Origin 1 fills from the right: a quarter of 100 leaves x from 75 to 100.
    image.SetFillOrigin(1);
    image.SetFillAmount(0.25f);
    EXPECT_EQ(image.CurrentMesh().Bounds(), (Rect{75, 0, 25, 6}));
}

}  // namespace
