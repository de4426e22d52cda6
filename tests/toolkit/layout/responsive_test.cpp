#include "support/platform/world_test.h"
#include "toolkit/engine/screen_area.h"
#include "toolkit/engine/screen_reducer.h"
#include "toolkit/layout/followers.h"
#include "toolkit/layout/managed_canvas.h"
#include "toolkit/layout/multi_applicable.h"
#include "toolkit/layout/responsive_area_resizer.h"
#include "toolkit/layout/responsive_safe_area.h"
#include "toolkit/layout/responsive_size.h"
#include "toolkit/layout/responsive_state.h"
#include "toolkit/layout/responsive_uv.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class Probe : public Responsive {
public:
    Probe(int order, Action resized) : order_(order), resized_(std::move(resized)) {}

    int Order() const override { return order_; }

protected:
    void OnResize() override { resized_(); }

private:
    int order_;
    Action resized_;
};

/// A 1280 x 720 design on a screen that is 1600 x 720 in design units.
class ResponsiveTest : public Testing::WorldTest {
protected:
    ResponsiveTest() { UseScreen(2400, 1080, {1280, 720}); }

    ~ResponsiveTest() override { UseScreen(1280, 720, {}); }

    static void UseScreen(int width, int height, Vec2 design) {
        Screen::SetSize(width, height);
        QueltExtension::SetOriginSafeArea({}, true);
        Responsive::SetViewportAreaSize(design);
    }

    /// A notch that takes 100 design units from the left.
    static void AddNotch() { QueltExtension::SetOriginSafeArea({150, 0, 2250, 1080}, true); }

    static Ref<Node> Build(const Recipe& recipe) { return Builder::Build("Root", nullptr, recipe); }
};

TEST_F(ResponsiveTest, AChangeOfScreenLaysOutInOrderWhileElementsComeAndGo) {
    Responsive::UpdateViews();
    std::string order;
    Ref<Probe> doomed;
    Node& node = Node::Create("Probes");
    node.Add<Probe>(7, [&] { order += 'C'; });
    node.Add<Probe>(0, [&] {
        order += 'A';
        if (!doomed) return;
        doomed->DestroyNow();
        node.Add<Probe>(0, [&] { order += 'B'; });
    });
    doomed = node.Add<Probe>(0, [&] { order += 'X'; });

    Responsive::UpdateViews();
    EXPECT_EQ(std::exchange(order, ""), "CAX");

    Screen::SetSize(1080, 2400);
    Responsive::UpdateViews();
    EXPECT_EQ(order, "ABC");
}

TEST_F(ResponsiveTest, TheSafeAreaAvoidsANotch) {
    const auto node = Build([](Builder root) { root.Add<ResponsiveSafeArea>(); });
    EXPECT_EQ(node->GetRectTransform().Size(), Vec2(1600, 720));

    AddNotch();
    Responsive::ResetLayoutAll(true);
    EXPECT_EQ(node->GetRectTransform().Size(), Vec2(1500, 720));
    EXPECT_EQ(node->GetRectTransform().AnchoredPosition(), Vec2(50, 0));
}

TEST_F(ResponsiveTest, AReducedResolutionLeavesTheLayoutAsItWas) {
    const Rect before = Responsive::GetAreaRectByMode(Responsive::AreaMode::Safe);
    ScreenReducer::SetSystemWidth(2400);
    ScreenReducer::SetSystemHeight(1080);
    ScreenReducer::Resolutions() = {{1136, 640}, {4000, 2000}};

    ScreenReducer::Apply(1);
    ScreenReducer::Apply(2);
    EXPECT_EQ(log.Take("BAD_RESOLUTION_IDX:2"), 1);
    EXPECT_EQ(Screen::Size(), Vec2(2400, 1080));

    ScreenReducer::Apply(0);
    EXPECT_EQ(Screen::Size(), Vec2(1279, 575));
    EXPECT_NEAR(Responsive::GetAreaSizeByMode(Responsive::AreaMode::Safe).x, before.width, 2);

    ScreenReducer::Restore();
    EXPECT_EQ(Responsive::GetAreaRectByMode(Responsive::AreaMode::Safe), before);
}

TEST_F(ResponsiveTest, SizeStateAndCropFollowTheAspectRatio) {
    UseScreen(2000, 1000, {1280, 720});
    const auto node = Build([](Builder root) {
        auto& size = root.Add<ResponsiveSize>();
        size.minAspectRatio = {1, 2};
        size.maxAspectRatio = {3, 2};
        size.minSize = {100, 10};
        size.maxSize = {200, 20};
        root.Child("Narrow").Add<ResponsiveState>().endAspectRatio = 1.5f;

        auto& crop = root.Add<ResponsiveUvRawImage>();
        crop.targetRawImage = root.Add<RawImage>();
        crop.targetRawImage->SetTexture(MakeShared<Texture>(16, 16));
        crop.originUvSize = {1, 1};
    });

    EXPECT_EQ(node->GetRectTransform().Size(), Vec2(150, 10));
    EXPECT_FALSE(node->Find("Narrow")->IsActive());
    EXPECT_EQ(node->Get<RawImage>()->UvArea(), (Rect{0, 0.25f, 1, 0.5f}));
}

TEST_F(ResponsiveTest, AStateAddedToAnActiveNodeLaysItselfOutAtOnce) {
    Node& live = Node::Create("Live");
    auto& state = Builder(live).Add<ResponsiveState>();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(state.Status()->IsShownWithoutOverride());
}

TEST_F(ResponsiveTest, TheResizerGrowsIntoTheBlanksFromItsOrigin) {
    using Center = ResponsiveAreaResizer::CalibrateCenter;
    const struct {
        Center center;
        bool overfit;
        float maxWidth, left, right;
    } cases[] = {
        {Center::None, false, 9999, -850, 750},       {Center::None, false, 1380, -690, 690},
        {Center::Horizontal, false, 9999, -750, 850}, {Center::Both, false, 9999, -850, 750},
        {Center::Both, true, 9999, -850, 850},
    };
    AddNotch();

    for (const auto& expected : cases) {
        const auto node = Build([&](Builder root) {
            auto& resizer = root.Size(1280, 720).Add<ResponsiveAreaResizer>();
            resizer.normalizedOffset = {.left = 1, .right = 1};
            resizer.calibrateCenter = expected.center;
            resizer.calibrateOverfit = expected.overfit;
            resizer.useSizeLimit = true;
            resizer.maxSize.x = expected.maxWidth;
        });
        Responsive::ResetLayoutAll(true);

        EXPECT_NEAR(node->GetRectTransform().OffsetMin().x, expected.left, 0.01);
        EXPECT_NEAR(node->GetRectTransform().OffsetMax().x, expected.right, 0.01);
    }
}

TEST_F(ResponsiveTest, AFollowerKeepsItsTargetsPlaceInTheWorld) {
    const auto node = Build([](Builder root) {
        auto& follower = root.Child("Shadow").Add<Follower>();
        follower.target = root.Child("Big").Scale(2).Child("Target").GetRectTransform();
        follower.updateScale = follower.updatePosition = true;
    });

    node->Find("Big/Target")->GetTransform().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(node->Find("Shadow")->GetTransform().LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(node->Find("Shadow")->GetTransform().LocalScale(), Vec3(2, 2, 1));
}

TEST_F(ResponsiveTest, AVariantComesBackWhereItWasCaptured) {
    const auto node = Build([](Builder root) {
        const Builder badge = root.Size(400, 400).Child("Badge");
        auto& variants = badge.Left(10).Add<Multiple::MultiTransform>().Capture();
        badge.Right(20);
        variants.Capture();
    });
    const auto variants = node->GetInChildren<Multiple::MultiTransform>();

    EXPECT_FALSE(variants->Apply(2));
    EXPECT_TRUE(variants->Apply(0));
    EXPECT_EQ(variants->GetRectTransform().AnchoredPosition(), Vec2(10, 0));
}

TEST_F(ResponsiveTest, ACanvasBindsToAManagerThatWasBuiltAfterIt) {
    const auto node = Build([](Builder root) {
        root.Add<Canvas>();
        root.Add<ManagedCanvas>().mode = ManagedCanvas::Mode::Foremost;
        root.Child("Manager").Add<ManagedCanvasManager>().foremostCamera = root.Child("Camera").Add<Camera>();
    });
    Step();
    EXPECT_EQ(node->Get<Canvas>()->GetCamera(), node->GetInChildren<Camera>());

    node->DestroyNow();
    EXPECT_FALSE(ManagedCanvasManager::Instance());
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
