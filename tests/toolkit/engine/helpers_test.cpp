/*
 * Tests free helper functions one area at a time: tree searches, marks and tags, rectangle
 * placement, box hits, colour codes, file paths, sprite copies, angles and matrices, curves and
 * Java arrays. Tests that need nodes run in a world and build a small tree or object first; the
 * others work on plain values. Expected paths and positions are written out in full, so the order
 * of results and the treatment of edges are part of what is checked.
 */
#include "platform/engine/graphics/image.h"
#include "platform/engine/storage/folders.h"
#include "support/foundation/error_text.h"
#include "support/platform/world_test.h"
#include "toolkit/components/optional_component.h"
#include "toolkit/engine/animation_curve_utility.h"
#include "toolkit/engine/asset_helpers.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/engine/color_codes.h"
#include "toolkit/engine/filter_helpers.h"
#include "toolkit/engine/geometry_helpers.h"
#include "toolkit/engine/java_arrays.h"
#include "toolkit/engine/object_helpers.h"
#include "toolkit/engine/path_helpers.h"
#include "toolkit/engine/rect_transform_extension.h"
#include "toolkit/engine/ui_extension.h"

namespace Ext::Quelt3D::QueltExtension {
namespace {

using namespace Engine;
using HelpersTest = Testing::WorldTest;

// Joins the paths with a space after each one, the last included, and leaves out the root's name.
// The text thus fixes the order as well as the matches.
template <class T>
std::string Paths(const Refs<T>& found) {
    std::string paths;
    for (const auto& element : found) paths += GetHirarchyPath(element, 1) + ' ';
    return paths;
}

TEST_F(HelpersTest, SearchesTakeChildrenFirstAndThenOneBranchAtATime) {
    const auto root = Builder::Build("Root", nullptr, [](Builder top) {
        top.Child("A").Inactive().Child("B").Child("X").Add<Image>();
        top.Child("C").Child("X").Add<Image>();
        top.Child("X1");
    });

    // An exact name skips X1, and the search goes through the inactive A.
    EXPECT_EQ(GetHirarchyPath(Search(root, "X")), "Root/A/B/X");
    // A partial name meets X1 first, as direct children come before deeper nodes. Leaving out five
    // names is more than the path has, yet the element's own name remains.
    EXPECT_EQ(GetHirarchyPath(SearchPartial(root, "X"), 5), "X1");
    EXPECT_EQ(Paths(SearchPartialAll(root, "X")), "X1 A/B/X C/X ");
    EXPECT_EQ(Paths(GetComponentsInFirstChildren<Image>(root, true, false)), "C/X ");
    EXPECT_EQ(Paths(FindComponentsInChildren<Image>(root, "A")), "A/B/X ");
    EXPECT_EQ(GetComponentInParentRoot<Transform>(root->Find("C/X")), &root->GetTransform());
    EXPECT_FALSE(FindComponent<Image>(nullptr, "C/X"));
    // A path that leads nowhere gives null; the component is not added elsewhere.
    EXPECT_FALSE(FindOrAddComponent<Image>(root, "Nowhere"));
}

// A path lookup by the empty name finds the receiver itself, which must not be taken for its child.
TEST_F(HelpersTest, AChildIsDestroyedByItsNameAndNeverTheParentByAnEmptyOne) {
    const auto root = Builder::Build("Root", nullptr, [](Builder top) { top.Child("A").Child("B"); });
    DestroyChild(root, "");
    // The test stops here if the root is gone, since the next lines use it.
    ASSERT_TRUE(root);

    DestroyChild(root, "A/B");
    // No step comes between, so the child must be gone as soon as DestroyChild returns.
    EXPECT_TRUE(root->Find("A"));
    EXPECT_FALSE(root->Find("A/B"));
}

TEST_F(HelpersTest, AMarkForOtherComponentsPassesOnlyItsNode) {
    const auto root = Builder::Build("Root", nullptr, [](Builder top) {
        const Builder marked = top.Child("Marked").Tag("gold");
        auto& mark = marked.Add<OptionalComponent>();
        mark.options = "glowing";
        // The mark names the image alone. A search for the node or for images therefore finds
        // Marked, while a search for transforms finds nothing; the tag search does not depend on
        // the mark.
        mark.specificComponents = {marked.Add<Image>()};
    });

    EXPECT_EQ(Paths(FindObjectsInChildrenWithOptional(root, "glow")), "Marked ");
    EXPECT_EQ(Paths(FindComponentsInChildrenWithOptional<Image>(root, "glow")), "Marked ");
    EXPECT_EQ(Paths(FindTransformsInChildrenWithOptional(root, "glow")), "");
    EXPECT_EQ(Paths(FindTransformsInChildrenWithTag(root, "gold", Filter::Equals)), "Marked ");
}

TEST_F(HelpersTest, RectanglesArePlacedByTheirEdges) {
    using namespace RectTransformExtension;
    const auto rect = Create("Rect", nullptr, AnchorPresets::BottonCenter, PivotPresets::TopRight, {60, 100}, {});
    EXPECT_EQ(rect->AnchorMax(), Vec2(0.5f, 0));
    EXPECT_EQ(rect->Pivot(), Vec2(1, 1));

    // The middle of the left edge goes to (10, 0). With the pivot in the top right corner of a 60
    // by 100 rectangle, that puts the pivot at x 10 + 60 = 70 and y 0 + 50 = 50.
    SetLeftPosition(rect, Vec2(10, 0));
    EXPECT_EQ(rect->LocalPosition(), Vec3(70, 50, 0));
    // This moves y alone: the bottom at 5 puts the top pivot at 105.
    SetBottomPosition(rect, 5.0f);
    EXPECT_EQ(rect->LocalPosition(), Vec3(70, 105, 0));

    const auto left = UI::UIExtension::CreateUIObject<Image>("Left", nullptr, {}, {100, 10});
    // Widths 100 and 60 with a gap of 20 make 180, centred from -90 to 90. The results are the
    // edges that face the gap: -90 + 100 = 10 and 10 + 20 = 30.
    const auto [posA, posB] = CalculateCenterLeftRight(left->GetRectTransform(), rect, 20);
    EXPECT_EQ(Vec2(posA, posB), Vec2(10, 30));
}

TEST_F(HelpersTest, ABoxIsHitInTheWorldAndInItsParentsSpace) {
    const auto box = CreateObject<Box2d>("Box", Vec3(10, 0, 0));
    box->SetSize({100, 40});
    // The box spans -40 to 60 across and -20 to 20 in height. A point exactly on the right edge,
    // at 60, counts as outside.
    EXPECT_TRUE(box->OverlapPointByLocal({59, 19}));
    EXPECT_FALSE(box->OverlapPointByLocal({60, 0}));

    box->GetTransform().SetLocalScale({2, 1, 0});
    EXPECT_TRUE(box->OverlapPointByLocal({130, 0}));
    // Doubled in width about x 10, the box spans -90 to 110 in the world, so 130 misses and -80
    // hits. The flat z axis does not prevent a hit.
    EXPECT_FALSE(box->OverlapPoint({130, 0}));
    EXPECT_TRUE(box->OverlapPoint({-80, 0}));

    box->SetVisible(false);
    EXPECT_FALSE(box->OverlapPointByLocal({10, 0}));
}

TEST(Helpers, ColourCodes) {
    EXPECT_EQ(ToColor32Safe("#FF000080"), Color32(255, 0, 0, 128));
    // Eight digits are accepted, but the last six make the colour, so the leading 12 is dropped.
    EXPECT_EQ(ToColor24("12345678"), Color32(0x34, 0x56, 0x78));
    // The last entry has nine digits, more than 32 bits can hold.
    for (const char* bad : {"", "#", "red", "100000000"}) EXPECT_THROW(ToColor24Safe(bad), ArgumentError) << bad;
    // Channels are clamped and alpha is left out: 2 becomes FF, and 0.04 x 255 = 10.2 becomes 0A.
    EXPECT_EQ(UI::UIExtension::ToRichTextHexColorCode({2, 0.04f, 0, 0.5f}), "#FF0A00");
}

TEST(Helpers, OnlyTheGamesOwnFilesHaveBuiltInCopies) {
    const std::string copy = Folders::BuiltIn() + "/res/1.a";
    // The folder in front is swapped and the rest of the path kept. A path that is already built
    // in comes back as it is, and one from outside the known folders has no URI.
    EXPECT_EQ(ToBuiltInPath(Folders::Temporary() + "/res/1.a"), copy);
    EXPECT_EQ(ToBuiltInPath(copy), copy);
    EXPECT_EQ(ToBuiltInUri(Folders::Documents() + "/res/1.a"), "file://" + copy);
    EXPECT_FALSE(ToBuiltInUri("/elsewhere/1.a"));
}

TEST(Helpers, ASpriteIsCopiedOnlyFromInsideItsTexture) {
    const auto texture = MakeShared<Texture>(8, 8);
    texture->WritePixels({1, 1, 1, 1}, std::array{Color32(1, 2, 3)});
    const auto sprite = MakeShared<Sprite>(texture, Rect{2, 2, 2, 2});

    // The rectangle is added to the sprite's own: 2 - 1 = 1 for the corner and 2 + 2 = 4 for the
    // size. The painted pixel at (1, 1) therefore lands at (0, 0) of the copy.
    const auto copy = ToTexture2D(sprite, {-1, -1, 2, 2});
    EXPECT_EQ(copy->Size(), Vec2(4, 4));
    EXPECT_EQ(copy->PixelAt(0, 0), Color32(1, 2, 3));
    EXPECT_EQ(ToTexture2D(sprite, {-2, 0, 6, 0}), texture);
    // Here the corner is 2 - 3 = -1, left of the texture, and the error text reports the size
    // asked for, 2 + 3 = 5 by 2.
    EXPECT_TRUE(Testing::ErrorText([&] { ToTexture2D(sprite, {-3, 0, 3, 0}); }).starts_with(", W:5, H:2, R:"));
}

TEST(Helpers, AnglesResolutionsAndMatrices) {
    EXPECT_FLOAT_EQ(Angle::DirToAngle({1, 0}), 90);
    // A full turn back becomes 360, not 0.
    EXPECT_EQ(Angle::ToPositiveAngle(-360), 360);
    EXPECT_TRUE(Angle::ContainsAngle(270, 90, 300));
    EXPECT_FALSE(Angle::ContainsAngle(270, 90, 180));
    // The ratio is height over width. A match of 0 keeps the width, 1280 x 0.5 = 640; a match of 1
    // keeps the height, 720 / 0.5 = 1440.
    EXPECT_EQ(ScreenHelper::CalcResolutionWithAspectRatio({1280, 720}, 0.5f, 0), Vec2(1280, 640));
    EXPECT_EQ(ScreenHelper::CalcResolutionWithAspectRatio({1280, 720}, 0.5f, 1), Vec2(1440, 720));

    const Quat rotation = FromEulerDegrees({20, 30, 40});
    const Quat recovered = UI::MatrixExtension::GetRotation(ComposeMatrix({1, 2, 3}, rotation, {2, 3, 4}));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(recovered, rotation)), 1, 1e-5);
    // A node scaled to nothing along an axis has no direction there: no rotation, rather than one of NaN.
    EXPECT_EQ(UI::MatrixExtension::GetRotation(ComposeMatrix({1, 2, 3}, rotation, {2, 3, 0})), Quat());
}

TEST(Helpers, SmoothedKeysOnALineGiveThatLine) {
    using namespace AnimationCurveUtility;
    // The keys lie unevenly spaced on y = 2x, so 1.5 must give 3.
    TangentCurve curve{{{0, 0}, {1, 2}, {3, 6}}};
    SetLinear(curve, TangentMode::Linear);

    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 3);
    EXPECT_EQ(curve.keys[2].tangentMode, 20);
    // 255 - 249 = 6: two bits change for the left side and the rest are kept.
    EXPECT_EQ(GetNewTangentKeyMode(255, TangentDirection::Left, TangentMode::Editable), 249);
}

TEST(Helpers, JavaArraysNeedARuntime) {
    EXPECT_THROW(StringArrayToJava({"a"}), StateError);
}

}  // namespace
}  // namespace Ext::Quelt3D::QueltExtension
