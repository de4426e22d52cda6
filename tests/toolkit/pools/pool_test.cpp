#include "support/platform/allocation_counter.h"
#include "support/platform/world_test.h"
#include "toolkit/pools/image_pool.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI::Pool {
namespace {

using namespace Engine;

class PoolTest : public Testing::WorldTest {
protected:
    PoolTest() {
        Builder::Build("Notes", nullptr, [this](Builder root) {
            pool = root.Add<ImagePool>();
            pool->sprites = root.Add<SpritesComponent>().WithSprites({sprite});
            pool->Populate<ImageCache>(root, 3, [](Builder note, ImageCache&) { note.Add<Image>(); });
        });
    }

    Shared<Sprite> sprite = MakeShared<Sprite>(MakeShared<Texture>(4, 4));
    Ref<ImagePool> pool;
};

TEST_F(PoolTest, HandsOutFreeElementsInTurnAndWarnsWhenItHasNone) {
    for (const auto cache : *pool) EXPECT_FALSE(cache->IsVisibled());
    for (const int index : {0, 1, 2}) EXPECT_EQ(pool->ShowCache(false)->Index(), index);
    EXPECT_FALSE(pool->ShowCache(false));
    EXPECT_EQ(log.Take("POOL:OVER:ImagePool"), 1);

    const int64_t lastKey = pool->Item(2)->UniqueKey();
    EXPECT_TRUE(pool->HideCache(0));
    EXPECT_FALSE(pool->HideCache(0));
    EXPECT_EQ(pool->ShowCache(false)->UniqueKey(), lastKey + 1);
    EXPECT_EQ(pool->VisibledFirstNode()->value->Index(), 1);
    EXPECT_EQ(pool->RemainCount(), 0);
}

TEST_F(PoolTest, ForcingTakesElementsThatAreInUseWithoutListingThemTwice) {
    for (const int index : {1, 2, 0, 1}) EXPECT_EQ(pool->ShowCache(true)->Index(), index);
    EXPECT_EQ(pool->VisibledCount(), 3);

    pool->HideAll();
    EXPECT_EQ(pool->VisibledCount(), 0);
    EXPECT_EQ(pool->NextIndex(), 0);
}

TEST_F(PoolTest, PlacesAnElementAndGivesItASharedSprite) {
    EXPECT_FALSE(pool->ShowCache(3, {}));
    EXPECT_EQ(pool->ShowCache(2, {10, -20})->CachedRectTransform()->AnchoredPosition(), Vec2(10, -20));

    pool->Item(2)->SetSpriteIndex(0);
    EXPECT_EQ(pool->Item(2)->Image()->GetSprite(), sprite);
    pool->Item(2)->SetSpriteIndex(7);
    EXPECT_FALSE(pool->Item(2)->Image()->GetSprite());
}

TEST_F(PoolTest, TakingAndReturningAllocateNothing) {
    const auto cycle = [this] {
        while (pool->RemainCount() > 0) pool->ShowCache(false).As<ImageCache>()->SetSpriteIndex(0);
        pool->HideAll();
    };
    cycle();

    const Testing::AllocationCounter allocations;
    cycle();
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI::Pool
