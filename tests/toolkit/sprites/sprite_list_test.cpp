/*
 * Drives components that show sprites from a list, and checks which sprite, mesh or UV area ends
 * up on the image. The lists and images register their sprites with a shared runtime cache, so the
 * reference count there tells whether a component has given its share back. Animation tests set an
 * index or let frames pass, then compare the image with the strip by identity. The sheet, UV and
 * resizer tests check lookups and arithmetic on the same kind of sprites.
 */
#include "platform/engine/graphics/raw_image.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/world_test.h"
#include "support/toolkit/test_pictures.h"
#include "toolkit/sprites/material_sheet.h"
#include "toolkit/sprites/sprite_animated_gauge.h"
#include "toolkit/sprites/sprite_animation.h"
#include "toolkit/sprites/sprite_extension.h"
#include "toolkit/sprites/sprite_resizer.h"
#include "toolkit/sprites/sprite_sheet.h"

namespace {

using namespace Engine;
using namespace Ext::Quelt3D;
using namespace Ext::Quelt3D::UI;
using namespace Testing;

class SpriteLists : public WorldTest {
protected:
    // Registering is the way to reach the cache entry, so this adds one user, subtracts it from
    // the count and removes it again. Both calls must stay paired, or each query would raise later
    // counts.
    static int UsersOf(const Shared<Sprite>& sprite) {
        const int count = SpriteRuntimeCache::Regist(sprite)->RefCount() - 1;
        SpriteRuntimeCache::Unregist(sprite);
        return count;
    }

    std::vector<Shared<Sprite>> strip = SpriteStrip(5);
    Builder root{Node::Create("Root")};
};

TEST_F(SpriteLists, ListsAndImagesShareMeshesAndGiveThemAllBack) {
    auto& list = root.Add<SpritesComponent>().WithSprites({strip[0], strip[1]});
    auto& image = root.Child("Image").Add<OptimizedImage>();
    image.SetSprite(strip[1]);
    image.SetCaches(list);
    EXPECT_TRUE(image.IsCached());

    const auto kept = list.GetRuntimeCache(0);
    // The rebuild drops strip[1] from the list. The image loses the list's caches but still shows
    // that sprite, so one user remains; the entry for the sprite that stays is reused.
    list.Rebuild({list[0]});
    EXPECT_EQ(list.GetRuntimeCache(0), kept);
    EXPECT_FALSE(image.IsCached());
    EXPECT_EQ(UsersOf(strip[1]), 1);

    // A list whose node was never active must also return its registrations when the tree is
    // destroyed.
    root.Child("Never active").Inactive().Add<SpritesComponent>().WithSprites(strip);
    root.GetNode().DestroyNow();
    Step();
    for (const auto& sprite : strip) EXPECT_EQ(UsersOf(sprite), 0);
}

TEST_F(SpriteLists, AnimationClampsOrWrapsAndCullsWhereThereIsNoSprite) {
    // The gap at index 3 is there to show that an index without a sprite hides the image.
    strip[3] = nullptr;
    auto& image = root.Add<OptimizedImage>();
    auto& animation = root.Add<SpriteAnimation>().Showing(root.Add<SpritesComponent>().WithSprites(strip), image);
    animation.autoVisible = true;

    animation.SetCurrentIndex(7);
    EXPECT_EQ(animation.CurrentIndex(), 4);
    animation.isCircular = true;
    // With five sprites, 7 wraps to 2 and -1 wraps to 4.
    for (const auto& [index, shown] : {std::pair{7, 2}, {-1, 4}}) {
        animation.SetCurrentIndex(index);
        EXPECT_EQ(image.GetSprite(), strip[shown]);
    }

    animation.SetCurrentIndex(3);
    EXPECT_TRUE(image.Renderer().IsCulled());
    animation.SetNormalizedIndex(0.5f);
    Step();
    EXPECT_EQ(image.GetSprite(), strip[2]);
    EXPECT_FALSE(image.Renderer().IsCulled());

    // The counter starts after the setup and first displays, so it sees only the switching.
    // CurrentMesh is called so that fetching the mesh counts too.
    const AllocationCounter allocations;
    for (int i = 0; i < 5; ++i) {
        animation.SetCurrentIndex(i);
        image.CurrentMesh();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SpriteLists, AnimationCropsARawImage) {
    auto& image = root.Add<RawImage>();
    auto& animation = root.Add<SpriteAnimation>().Showing(root.Add<SpritesComponent>().WithSprites(strip), image);
    animation.usePixelRange = true;
    animation.SetPixelRange({0.1f, 0.2f, 0.1f, 0});

    // Sprite 0 is 0.2 wide in UV space, so the left edge is 0.1 * 0.2 = 0.02. The right edge is
    // 0.2 * (1 - (0.1 + 0.1)) = 0.16 and the top is 1 - (0.2 + 0) = 0.8, which leaves 0.14 by 0.6.
    EXPECT_TRUE(SameRect(image.UvArea(), {0.02f, 0.2f, 0.14f, 0.6f}));
    EXPECT_TRUE(SameRect(image.Area(), {-40, -30, 80, 60}));
}

TEST_F(SpriteLists, GaugeFramesDropLeftOverTimeAndLoopOrEnd) {
    auto& frames = root.Add<SpriteAnimatedGauge>();
    frames.WithSprites(strip);
    frames.gauge = root.Add<Gauge>();
    frames.animationStart = 1;
    frames.animationCount = 3;
    frames.oneFrameSeconds = 0.05f;
    Step();

    frames.Play(-1);
    // A step lasts 0.02 seconds, so a frame of 0.05 changes on the third step, at 0.06. The extra
    // 0.01 is dropped; carried over, it would end the next frame after two steps. After sprite 3
    // the range starts again at 1.
    for (const int shown : {1, 1, 2, 2, 2, 3, 3, 3, 1}) {
        Step();
        EXPECT_EQ(frames.gauge->GetSprite(), strip[shown]);
    }

    frames.loop = false;
    // The three frames last 0.15 seconds, so 0.6 is 0.09: one full frame and 0.04 of the second,
    // which is sprite 2. From there four steps reach the end.
    frames.SetNormalizedTime(0.6f);
    EXPECT_EQ(frames.CurrentIndex(), 2);
    EXPECT_NEAR(frames.NormalizedTime(), 0.6f, 1e-5f);
    Step(5);
    EXPECT_FALSE(frames.IsPlaying());
    EXPECT_EQ(frames.NormalizedTime(), 1);
}

TEST_F(SpriteLists, SheetsKeepTheFirstOfEachName) {
    strip[1]->SetName("b");
    // Null entries are skipped without a log entry. The last sprite repeats an earlier name, so it
    // is dropped and logged once.
    SpriteSheet sheet({strip[0], nullptr, strip[1], strip[2]});
    EXPECT_TRUE(sheet.ForceUpdateAll());
    EXPECT_EQ(sheet.Sprites(), (std::vector{strip[0], strip[1]}));
    EXPECT_EQ(log.Take("DUPLICATED_KEY"), 1);

    const auto glow = MakeShared<Material>(Shader::Additive, "Glow");
    MaterialSheet materials({nullptr, glow, MakeShared<Material>(Shader::Plain, "Glow")});
    EXPECT_EQ(materials.GetMaterial("Glow"), glow);
    EXPECT_FALSE(materials.GetMaterial("Gloom"));
}

// Our sprites are never trimmed, so the whole sprite and its trimmed rectangle are one.
TEST(SpriteExtension, AUvRectangleIsTheSpritesAreaLessItsInsets) {
    // The sprite fills the upper right quarter of a 200 by 100 texture. Insets of 10 on the left
    // and 5 at the top give x = 110/200, width 90/200 and height 45/100.
    const auto sprite = MakeShared<Sprite>(MakeShared<Texture>(200, 100), Rect{100, 50, 100, 50});
    for (const bool fullRect : {true, false}) {
        EXPECT_EQ(SpriteExtension::GetUVRect(sprite, fullRect), Rect(0.5f, 0.5f, 0.5f, 0.5f));
        EXPECT_EQ(SpriteExtension::GetUVRect(sprite, {10, 0, 0, 5}, fullRect), Rect(0.55f, 0.5f, 0.45f, 0.45f));
    }
    EXPECT_EQ(SpriteExtension::GetUVRect(nullptr, true), Rect());
}

TEST_F(SpriteLists, ResizerCoversItsRectangle) {
    // The node stays inactive until all references are set, because activating it is what triggers
    // the first resize.
    const Builder node = root.Size(200, 50).PlainChild("Sprite").Inactive();
    auto& resizer = node.Add<SpriteResizer>();
    resizer.rectTransform = root.GetRectTransform();
    resizer.spriteRenderer = node.Add<WorldSprite>();
    resizer.spriteRenderer->SetSprite(strip[0]);
    resizer.optionalCollider = node.Add<BoxCollider>();
    node.GetNode().SetActive(true);

    // The sprite is 0.1 units wide and high, so covering 200 by 50 takes scales of 2000 and 500.
    // The collider keeps the unscaled 0.1, since the transform scales it as well.
    EXPECT_EQ(resizer.GetTransform().LocalScale(), Vec3(2000, 500, 1));
    EXPECT_FLOAT_EQ(resizer.optionalCollider->size.x, 0.1f);

    // A sprite without area has no scale that covers anything; the last one stays, rather than an infinite one.
    resizer.spriteRenderer->SetSprite(MakeShared<Sprite>(strip[0]->GetTexture(), Rect{0, 0, 0, 0}));
    resizer.UpdateResize();
    EXPECT_EQ(resizer.GetTransform().LocalScale(), Vec3(2000, 500, 1));
}

}  // namespace
