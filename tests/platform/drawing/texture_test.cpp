/*
 * Checks textures from decoding to their place in the shared atlas. The fixture writes small
 * pictures into a folder of its own and makes it the resource folder, so that Sprite::Load finds
 * them by name. Atlas and resource cache are shared by the whole process, so page counts hold only
 * if each test gives back what it loaded.
 */
#include "platform/engine/graphics/texture.h"

#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/engine/graphics/atlas.h"
#include "platform/engine/graphics/sprite.h"
#include "platform/engine/scene/resources.h"

using namespace Engine;

namespace {

constexpr Color32 RED{255, 0, 0}, GLASS{0, 0, 255, 128};

class Pictures : public testing::Test {
protected:
    Pictures() {
        std::filesystem::create_directories(folder);
        Resources::SetFolder(folder);
    }

    // The pictures cached from this folder would otherwise outlive it, and keep their room in the atlas.
    ~Pictures() override {
        Resources::ReleaseUnused();
        Resources::SetFolder(formerFolder);
        std::filesystem::remove_all(folder);
    }

    /// Red in its lower left corner, and glass elsewhere.
    void Write(const std::string& name, int width, int height) const {
        // Pixel rows run from the bottom up, so index 0 is the lower left corner. The data is PNG
        // whatever extension the name has.
        Texture texture(width, height);
        std::vector<Color32> pixels(width * height, GLASS);
        pixels[0] = RED;
        texture.WritePixels(pixels);
        texture.WritePng(folder / name);
    }

    // Members are set before the constructor's body runs, so this still reads the folder that was
    // in use before the switch.
    const std::filesystem::path formerFolder = Resources::Folder();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmarto-pictures-" + std::to_string(getpid()));
};

TEST_F(Pictures, DecodeByContentAndFailWithoutATexture) {
    Write("picture.jpg", 3, 2);
    const auto texture = Texture::ReadFile(folder / "picture.jpg");
    EXPECT_EQ(texture->Size(), Vec2(3, 2));
    EXPECT_EQ(texture->PixelAt(0, 0), RED);
    EXPECT_EQ(texture->PixelAt(0, 1), GLASS);

    constexpr int WITHIN_PIXELS = 45;
    // Opening for both reading and writing keeps the file's content, where writing alone would
    // empty it. The stream closes at the end of the statement, so the bytes are on file before the
    // next read.
    std::fstream(folder / "picture.jpg", std::ios::in | std::ios::out).seekp(WITHIN_PIXELS) << "rot";
    EXPECT_FALSE(Texture::ReadFile(folder / "picture.jpg"));

    std::filesystem::resize_file(folder / "picture.jpg", 40);
    EXPECT_FALSE(Texture::ReadFile(folder / "picture.jpg"));
    EXPECT_FALSE(Texture::ReadFile(folder / "missing.png"));
    EXPECT_FALSE(Texture::Decode(std::vector<uint8_t>(64, 7)));
}

TEST(Texture, RefusesBlocksThatReachOutside) {
    const auto texture = MakeShared<Texture>(4, 4);
    // The last block starts inside, but 2 + INT_MAX doesn't fit an int, so a check that simply
    // adds the two would wrap round and let it pass.
    for (const PixelRect block : {PixelRect{-1, 0, 2, 2}, {3, 0, 2, 2}, {0, 3, 2, 2}, {2, 2, INT_MAX, 1}}) {
        EXPECT_THROW(texture->ReadPixels(block), RangeError);
    }
    EXPECT_THROW(texture->WritePixels({0, 0, 2, 2}, std::vector<Color32>(3)), ArgumentError);
    // 1 + 3.5 = 4.5 reaches past the width of 4.
    EXPECT_THROW(Sprite(texture, Rect{1, 1, 3.5f, 1}), RangeError);
}

TEST(Texture, OneWithoutAlphaKeepsEveryPixelOpaque) {
    Texture texture(2, 2, TextureFormat::RGB24, true);
    EXPECT_EQ(texture.PixelAt(0, 0), Color32(0, 0, 0));
    // The alpha of 0 is dropped on writing, and the pixel reads back opaque.
    texture.WritePixels({1, 1, 1, 1}, std::vector{Color32(9, 8, 7, 0)});
    EXPECT_EQ(texture.PixelAt(1, 1), Color32(9, 8, 7));
    EXPECT_EQ(texture.PixelAt(1, 0), Color32(0, 0, 0));

    // A reset clears the pixels and changes the size, but format and linearity stay.
    texture.Reset(3, 3);
    EXPECT_EQ(texture.ReadPixels({0, 0, 3, 3}), std::vector(9, Color32(0, 0, 0)));
    EXPECT_EQ(texture.Format(), TextureFormat::RGB24);
    EXPECT_TRUE(texture.IsLinear());
}

TEST_F(Pictures, SmallBuiltInOnesShareAPageAndKeepTheirPixels) {
    Write("one.png", 40, 20);
    Write("two.png", 30, 30);
    // A JSON file of the same name beside the picture supplies the sprite's border.
    std::ofstream(folder / "two.json") << R"({"border": [1, 2, 3, 4]})";

    const auto one = Sprite::Load("one"), two = Sprite::Load("two");
    EXPECT_EQ(one, Sprite::Load("one"));
    EXPECT_EQ(one->GetTexture(), two->GetTexture());
    EXPECT_FALSE(one->Area().Overlaps(two->Area()));
    // Two pixels make one unit, so 40 by 20 pixels measure 20 by 10.
    EXPECT_EQ(one->NativeSize(), Vec2(20, 10));
    EXPECT_EQ(two->Border(), Vec4(1, 2, 3, 4));
    // Reading the page at the area's own corner shows that the area starts exactly at the picture
    // and that it wasn't flipped.
    EXPECT_EQ(two->GetTexture()->PixelAt(ToInt(two->Area().x), ToInt(two->Area().y)), RED);
    EXPECT_FALSE(Sprite::Load("three"));
}

TEST_F(Pictures, ReleasingFreesOnlyWhatNobodyHolds) {
    constexpr int COUNT = 6;
    for (int i = 0; i < COUNT; ++i) Write(std::to_string(i) + ".png", 1000, 380);
    const auto held = Sprite::Load("0");

    for (int round = 0; round < 2; ++round) {
        // The returned sprites are dropped at once, yet the cache keeps them until ReleaseUnused,
        // so all six pictures fill two pages. The second round shows that freed room is used
        // again.
        for (int i = 1; i < COUNT; ++i) Sprite::Load(std::to_string(i));
        EXPECT_EQ(Atlas::Instance().PageCount(), 2u);
        Resources::ReleaseUnused();
        EXPECT_EQ(Atlas::Instance().PageCount(), 1u);
    }
    EXPECT_EQ(Sprite::Load("0"), held);
}

TEST(Atlas, PicturesThatComeAndGoAmongLastingGlyphsNeedNoNewPageAndOverlapNothing) {
    std::vector<std::shared_ptr<AtlasSlot>> glyphs;
    const auto add = [](int width, int height) {
        return Atlas::Instance().Add(width, height, std::vector<Color32>(width * height));
    };

    for (int round = 0; round < 12; ++round) {
        // These slots go at the end of each round, while the glyphs, five more per round, stay
        // scattered among them. The heights shrink from 370 to 150, so freed gaps never match the
        // next pictures exactly.
        std::vector<std::shared_ptr<AtlasSlot>> pictures;
        for (int i = 0; i < 4; ++i) pictures.push_back(add(900, 370 - 20 * round));
        for (int i = 0; i < 40; ++i) {
            pictures.push_back(add(40, 20));
            if (i % 8 == 0) glyphs.push_back(add(12, 20));
        }

        for (const auto& picture : pictures) {
            for (const auto& glyph : glyphs) ASSERT_FALSE(picture->area.Overlaps(glyph->area));
        }
    }
    EXPECT_EQ(Atlas::Instance().PageCount(), 1u);
}

}  // namespace
