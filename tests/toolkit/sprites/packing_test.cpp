/*
 * Packs rectangles and pictures into an atlas, blends pixel blocks and edits a sprite pack, and
 * checks exact coordinates and pixels. Solid pictures make each result readable from a few
 * samples: one pixel tells which picture landed there, and NOTHING marks ground that was not
 * written. Many tests provoke a failure after a valid state has been set up, then read a pixel or
 * size again to prove that the failed call changed nothing. The sprite pack tests share a 100 by
 * 100 pack with one region at index 0.
 */
#include <climits>

#include "platform/engine/graphics/raw_image.h"
#include "support/platform/world_test.h"
#include "support/toolkit/test_pictures.h"
#include "toolkit/sprites/custom_sprite_pack.h"
#include "toolkit/sprites/image_merger.h"
#include "toolkit/sprites/image_resizer.h"

namespace {

using namespace Engine;
using namespace Ext::Quelt3D;
using namespace Ext::Quelt3D::UI;
using namespace Testing;
using Rule = BinPacker::FreeRectChoiceHeuristic;

constexpr Color32 RED{255, 0, 0}, BLUE{0, 0, 255}, NOTHING{};

TEST(BinPacker, EveryRulePlacesInsideTheBinWithoutOverlap) {
    for (int rule = 0; rule < 5; ++rule) {
        BinPacker packer(64, 48, rule % 2 == 1);
        std::vector<Rect> waiting{{0, 0, 99, 99}}, placed;
        // The sizes vary from 3 to 13 wide and 2 to 14 high, so the free space splits unevenly.
        // The 99 by 99 entry can never fit a 64 by 48 bin.
        for (int i = 0; i < 20; ++i) waiting.push_back({0, 0, 3.0f + i * 7 % 11, 2.0f + i * 5 % 13});
        packer.Insert(waiting, placed, Rule(rule));

        // Insert moves what it places out of the waiting list and leaves what does not fit.
        EXPECT_EQ(waiting, (std::vector<Rect>{{0, 0, 99, 99}}));
        float area = 0;
        for (const Rect& a : placed) {
            area += a.width * a.height;
            EXPECT_EQ(a.Intersection({0, 0, 64, 48}), a);
            for (const Rect& b : placed) EXPECT_TRUE(&a == &b || !a.Overlaps(b));
            for (const Rect& free : packer.FreeRectangles()) EXPECT_FALSE(a.Overlaps(free));
        }
        EXPECT_FLOAT_EQ(packer.Occupancy(), area / (64 * 48));
    }
}

TEST(BinPacker, SplitsIntoMaximalRectanglesAndIgnoresAnUnknownRule) {
    BinPacker packer(10, 10, false);
    // In an empty bin the corner position touches two walls, 4 along each, which gives 8.
    EXPECT_EQ(packer.ContactPointScoreNode(0, 0, 4, 4), 8);
    EXPECT_EQ(packer.Insert(4, 4, Rule(5)), Rect{});

    packer.Insert(4, 4, Rule::RectBestAreaFit);
    // The free rectangles are maximal and may overlap: these two share the 6 by 6 area from (4,
    // 4). The single 4 by 4 hole also shows that the unknown rule took no space.
    EXPECT_TRUE(std::ranges::equal(packer.FreeRectangles(), std::vector<Rect>{{0, 4, 10, 6}, {4, 0, 6, 10}}));
}

TEST(BinPacker, PadsWhereThereIsRoomAndGrowsFromAnyStart) {
    const std::vector<Shared<Texture>> pictures{SolidTexture(4, 4, RED), nullptr, SolidTexture(4, 4, BLUE)};
    Texture texture(1, 1);

    // Two widths of 4 and a padding of 1 fill the 9 exactly, so the second picture starts at 5.
    // The null picture keeps its slot with an empty rectangle, so results stay aligned with the
    // input.
    const auto uvs = BinPacker::PackTextures(texture, pictures, {}, 9, 4, 1, 64).value();
    EXPECT_EQ(uvs, (std::vector<Rect>{{0, 0, 4 / 9.0f, 1}, {}, {5 / 9.0f, 0, 4 / 9.0f, 1}}));
    EXPECT_EQ(texture.PixelAt(4, 0), NOTHING);
    EXPECT_EQ(texture.PixelAt(5, 3), BLUE);

    // A side of zero must still grow to a usable size. The pictures need 32 pixels, so the bound
    // allows four times that.
    for (const auto& [width, height] : {std::pair{8, 4}, {0, 0}, {0, 8}, {8, 0}}) {
        ASSERT_TRUE(BinPacker::PackTextures(texture, pictures, {}, width, height, 1, 64));
        EXPECT_LE(texture.Width() * texture.Height(), 128);
    }

    const Vec2 size = texture.Size();
    // A limit of 3 cannot hold a picture of 4, and the target keeps its earlier size.
    EXPECT_FALSE(BinPacker::PackTextures(texture, pictures, {}, 1, 1, 0, 3));
    EXPECT_EQ(texture.Size(), size);
}

TEST(ImageMerger, BlendsClipsAndPads) {
    // Runs an operation on a one pixel picture. The destination is taken by value, so the changed
    // copy is returned and the caller's colour stays as it was.
    const auto merged = [](auto operation, Color32 under, Color32 from) {
        operation({&under, 1}, 1, 0, 0, 1, 1, {&from, 1}, 0, 0, 1);
        return under;
    };
    using namespace ImageMerger;
    EXPECT_EQ(merged(SetPixels32_AlphaBlending_src32, RED, {9, 9, 9, 0}), RED);
    // The old red keeps 127/255 of 201, about 100. The source's 9s add nothing because the
    // destination alpha is 0; the variant below ignores that alpha, so 200 * 128/255 adds 100 of
    // blue.
    EXPECT_EQ(merged(SetPixels32_AlphaBlending_src32, {201, 0, 0, 0}, {9, 9, 9, 128}), Color32(100, 0, 0, 0));
    EXPECT_EQ(merged(SetPixels32_AlphaBlending_src32_NoDestAlpha, {201, 0, 0}, {0, 0, 200, 128}),
              Color32(100, 0, 100, 128));
    EXPECT_EQ(merged(SetPixels32_AlphaClip, {1, 2, 3, 100}, {9, 9, 9, 128}), Color32(1, 2, 3, 50));

    std::vector pixels(9, RED);
    // Padding clears only the alpha of the border and keeps its colour. With one pixel on each
    // side of a 3 by 3 block, only index 4 stays opaque.
    SetPixels32_Padding(pixels, 3, 0, 0, 3, 3, 1, 1, 1, 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pixels[i], Color32(255, 0, 0, i == 4 ? 255 : 0));

    EXPECT_EQ(ImageResizer::ScaleTexture(SolidTexture(2, 2, RED), 5, 3)->PixelAt(4, 2), RED);
}

// A block checked pixel by pixel against the whole array would run past a row's end into the next row, or write
// part of itself before it fails.
TEST(ImageMerger, RefusesABlockOutsideItsPictureBeforeChangingAPixel) {
    const std::vector source(9, BLUE);
    // The picture is 4 by 3. A block of 3 ends at column 5 from x = 2 and at row 5 from y = 2.
    for (const auto& [x, y] : {std::pair{2, 0}, {-1, 0}, {0, 2}}) {
        std::vector pixels(12, RED);
        EXPECT_THROW(ImageMerger::SetPixels32_src32(pixels, 4, x, y, 3, 3, source, 0, 0, 3), RangeError);
        EXPECT_EQ(std::ranges::count(pixels, RED), 12) << x << ',' << y;
    }
}

class SpritePack : public WorldTest {
protected:
    CustomSpritePack& pack =
        Node::Create("Pack").Add<CustomSpritePack>().WithTexture(100, 100).WithRegion("a", {2.7f, 3.2f, 4.9f, 4.9f});
};

TEST_F(SpritePack, CropsALargerPictureAndRefusesOneThatDoesNotCoverItsRegion) {
    using Batch = std::vector<CustomSpritePack::ReplaceData>;
    EXPECT_FALSE(pack.Replace(Batch{{7, SolidTexture(9, 9, RED)}, {}}));
    EXPECT_TRUE(pack.Replace(Batch{{0, SolidTexture(9, 9, RED)}}));
    // The fractional region {2.7, 3.2, 4.9, 4.9} is cut down to whole pixels, 4 by 4 from (2, 3),
    // hence 16.
    EXPECT_EQ(std::ranges::count(pack.texture->Pixels(), RED), 16);

    const auto large = SolidTexture(9, 9, BLUE);
    // The 2 by 50 picture has more than the 16 pixels needed but is too narrow, so a check on the
    // count alone would pass it. Adding the region's height to INT_MAX would overflow.
    for (const auto& bad : Batch{{0, SolidTexture(3, 3, BLUE)},
                                 {0, SolidTexture(2, 50, BLUE)},
                                 {0, large, -1, 1},
                                 {0, large, 0, INT_MAX}}) {
        // The valid entry comes first, so writing entries as they are checked would turn pixel (2,
        // 3) blue.
        EXPECT_THROW(pack.Replace(Batch{{0, large}, bad}), RangeError);
    }
    EXPECT_THROW(pack.ReplaceAll(large, 0, 0), RangeError);
    EXPECT_EQ(pack.texture->PixelAt(2, 3), RED);

    // This region ends at column 102 of a texture 100 wide; Add accepts it, and Replace is what
    // refuses it.
    pack.Add("edge", {98, 0, 4, 4});
    EXPECT_THROW(pack.Replace(Batch{{0, large}, {1, large}}), RangeError);
    EXPECT_EQ(pack.texture->PixelAt(2, 3), RED);
    EXPECT_EQ(pack.texture->PixelAt(98, 0), NOTHING);

    // With an offset of 1, a picture of 101 covers the 100 by 100 texture exactly.
    pack.ReplaceAll(SolidTexture(101, 101, BLUE), 1, 1);
    EXPECT_EQ(pack.texture->PixelAt(99, 99), BLUE);
}

TEST_F(SpritePack, BuildsItsSpritesOnceAndShowsThemInset) {
    EXPECT_FALSE(pack.Add("a", {}));
    // A negative index inserts at the front, so "a" moves to index 1.
    EXPECT_TRUE(pack.Insert(-5, "b", {0, 0, 50, 50}, {10, 0, 0, 5}));
    EXPECT_EQ(pack[0], pack.Get("b"));
    EXPECT_FALSE(pack[2]);

    auto& image = Node::Create("Image").Add<RawImage>();
    // The region's own insets and the extra ones add up. In pixels, left is 10 + 1 = 11 and bottom
    // 0 + 2 = 2; right is 50 - 0 - (1 + 3) = 46 and top 50 - 5 - (2 + 4) = 39.
    pack.SetTextureWithOffset(image, pack[0], {1, 2, 3, 4});
    EXPECT_TRUE(SameRect(image.UvArea(), Rect::FromCorners({0.11f, 0.02f}, {0.46f, 0.39f})));
}

TEST_F(SpritePack, RepackNamesItsRegionsAndChangesNothingWhenItFails) {
    const std::vector<Shared<Texture>> pictures{SolidTexture(4, 4, RED, "red"), nullptr,
                                                SolidTexture(4, 4, BLUE, "blue")};
    // Repack takes the size limit before the padding, the reverse of PackTextures. Here the limit
    // is 2, too small for a picture of 4.
    EXPECT_FALSE(pack.Repack(pictures, {}, 1, 1, 2, 0));
    EXPECT_EQ(pack.Width(), 100);

    EXPECT_TRUE(pack.Repack(pictures, {}, 9, 4, 64, 1));
    EXPECT_EQ(pack.Count(), 2);
    EXPECT_EQ(pack.Get("blue")->GetSprite()->Area(), (Rect{5, 0, 4, 4}));
    EXPECT_EQ(pack.texture->PixelAt(4, 0), NOTHING);

    // One inset for several pictures is enough; it goes to the first region.
    const Rect insets[]{{1, 0, 0, 0}};
    EXPECT_TRUE(pack.Repack(pictures, {}, 9, 4, 64, 1, TextureFormat::RGB24, true, insets));
    EXPECT_EQ(pack.texture->Format(), TextureFormat::RGB24);
    EXPECT_TRUE(pack.texture->IsLinear());
    // RGB24 stores no alpha, so the gap reads as opaque black instead of NOTHING.
    EXPECT_EQ(pack.texture->PixelAt(4, 0), Color32(0, 0, 0));
    EXPECT_EQ(pack.GetSpriteInfo(0)->offsetRect, insets[0]);
}

}  // namespace
