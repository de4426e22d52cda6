#include <map>

#include <gtest/gtest.h>

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/text/text.h"
#include "support/platform/driver.h"
#include "support/toolkit/glyph_sprites.h"
#include "toolkit/components/hide_transform.h"
#include "toolkit/layout/badge.h"
#include "toolkit/layout/boxes.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using Testing::BlankGlyphs;
using Testing::BlankSprite;
using ALIGN = AlignedBox::ALIGN;

constexpr std::string_view DIGITS = "0123456789";

/// What a box shows, from left to right.
std::string Read(const AlignedBox& box, const SpritesComponent& sprites, std::string_view glyphs = DIGITS) {
    std::map<float, char> shown;
    for (const auto& slot : box.elems) {
        if (!slot->IsVisibled() || QueltExtension::IsHideTransformVer2(slot->CachedTransform())) continue;
        const int index = sprites.FindIndex(slot->Graphic().As<Image>()->GetSprite());
        shown[slot->CachedRectTransform()->AnchoredPosition().x] = glyphs.at(index);
    }

    std::string text;
    for (const auto& [x, glyph] : shown) text += glyph;
    return text;
}

class GlyphBoxes : public testing::Test {
protected:
    Testing::Driver game{1136, 640};
    Builder root{Node::Create("Root")};
    SpritesComponent& digits = BlankGlyphs(root, 10);
};

TEST_F(GlyphBoxes, ANumberIsPaddedAndCappedToItsSlots) {
    const struct {
        int slots, fillZero;
        uint32_t value;
        const char* shown;
    } cases[] = {
        {5, 3, 7, "007"}, {3, 0, 12345, "999"}, {3, 0, 0, "0"}, {10, 0, 4294967295, "4294967295"}, {2, 5, 1, "01"},
    };
    for (const auto& c : cases) {
        NumberBox& box = Boxes::Number(root.Child("Box"), digits, {.digits = c.slots, .fillZero = c.fillZero});
        box.SetValue(c.value);
        EXPECT_EQ(Read(box, digits), c.shown);
        EXPECT_EQ(box.Value(), std::stoul(c.shown));
    }
}

TEST_F(GlyphBoxes, SeparatorsAndTheSignCountInTheLengthEvenWhenDrawnWhileInactive) {
    NumberBox& box =
        Boxes::Number(root.Child("Box"), digits, {.spacing = 2, .comma = BlankSprite(8), .signs = {BlankSprite(12)}});
    box.SetValue(999);
    EXPECT_FALSE(box.GetComma(0)->IsVisibled());

    box.SetVisible(false);
    box.SetSelectedSign(0);
    box.SetValue(1234);
    box.SetVisible(true);
    EXPECT_TRUE(box.GetComma(0)->IsVisibled());
    EXPECT_FALSE(box.GetComma(1)->IsVisibled());
    EXPECT_EQ(box.ActualLength(), 4 * 20 + 3 * 2 + 8 + 12 + 2);
    EXPECT_EQ(box.GetSign(0)->CachedRectTransform()->AnchoredPosition().x, 12 - box.ActualLength());
}

TEST_F(GlyphBoxes, ATextLeavesGapsDropsWhatFindsNoSlotAndSurvivesHiding) {
    auto& box =
        Boxes::Text(root.Child("Box"), digits, std::string(DIGITS), {.slots = 3, .spacing = 2, .spaceWidth = 7});
    box.overrideLayouts = {{.character = '2', .offset = {0, 4}, .addSpacing = 3}};
    box.SetText("12 345");
    EXPECT_EQ(box.Text(), "12 3");
    EXPECT_EQ(box.ActualLength(), 3 * 20 + 7 + 3 * 2 + 3);
    EXPECT_EQ(box[1]->CachedRectTransform()->AnchoredPosition(), Vec2(-31, 4));

    box.SetVisible(false);
    box.SetVisible(true);
    EXPECT_EQ(Read(box, digits), "123");

    EXPECT_EQ(box.RemoveString(0, 2), 2);
    EXPECT_EQ(box.AddString("789", 1), 2);
    EXPECT_EQ(box.Text(), " 783");
    EXPECT_EQ(Read(box, digits), "783");
}

TEST_F(GlyphBoxes, ARomanNumeralReadsBackWhatWasWrittenZeroToo) {
    RomanNumeralBox& box = Boxes::Roman(root.Child("Box"), digits, {.slots = 9});
    for (const auto& [value, shown] : {std::pair{3999u, "MMMCMXCIX"}, {4500u, "(IV)D"}, {0u, ""}}) {
        box.SetValue(value);
        EXPECT_EQ(Read(box, digits, RomanNumeralBox::romanIndexes), shown);
        EXPECT_EQ(box.Value(), value);
    }
}

TEST_F(GlyphBoxes, ABadgeFitsItsContentAndHidesWithoutAny) {
    const Builder node = root.Child("Badge");
    auto& badge = node.Add<Badge>();
    badge.bg = node.Add<Image>();
    badge.number = Boxes::Number(node.Child("Number"), digits);
    badge.label = node.Child("Label").Add<Text>();
    badge.labelStatus = SharedStatus::Of(node.Find("Label"));
    badge.minWidth = 40;
    badge.badgePaddWidth = 10;

    badge.SetNumberValue(123);
    EXPECT_EQ(badge.Width(), 70);
    badge.SetTextValue("!");
    EXPECT_EQ(badge.Width(), 40);
    EXPECT_EQ(badge.TextValue(), "!");
    EXPECT_EQ(badge.NumberValue(), 0u);
    badge.SetNumberValue(0);
    EXPECT_FALSE(badge.IsVisibled());
}

/// Sprites of these characters, cut from a picture of them in white on black.
std::vector<Shared<Sprite>> Photograph(Testing::Driver& game, std::string_view characters) {
    constexpr float CELL = 48;
    std::vector<Rect> areas;
    const Ref<Node> sheet = Builder::Build("Sheet", {}, [&](Builder root) {
        root.Add<Canvas>();
        root.Add<Image>().SetColor(Color::Black());
        for (const char character : characters) {
            const float x = CELL * static_cast<float>(areas.size());
            auto& text = root.Child("Glyph").Left(x).Bottom().Size(CELL, CELL).Add<Text>();
            text.SetFontSize(40);
            text.SetText({&character, 1});
            const bool isDigit = DIGITS.find(character) != std::string_view::npos;
            areas.push_back({x, 0, isDigit ? 26 : std::ceil(text.PreferredWidth()), CELL});
        }
    });
    const Shared<Texture> picture = game.Screenshot("glyph-sheet");
    sheet->DestroyNow();

    std::vector<Shared<Sprite>> sprites;
    for (const Rect& area : areas) sprites.push_back(MakeShared<Sprite>(picture, area));
    return sprites;
}

TEST_F(GlyphBoxes, EveryAlignmentIsDrawnInsideItsBox) {
    const auto figures = Photograph(game, DIGITS);
    const auto marks = Photograph(game, ",-%");
    const auto letters = Photograph(game, RomanNumeralBox::romanIndexes);

    Builder::Build("Canvas", {}, [&](Builder canvas) {
        canvas.Add<Canvas>();
        auto& figureList = canvas.Child("Figures").Add<SpritesComponent>().WithSprites(figures);
        auto& letterList = canvas.Child("Letters").Add<SpritesComponent>().WithSprites(letters);

        for (const ALIGN align : {ALIGN::LeftOrBottom, ALIGN::Center, ALIGN::RightOrTop}) {
            const auto cell = [&](float y) {
                const Builder node = canvas.Child("Box").At(360.0f * (static_cast<int>(align) - 1), y).Size(320, 64);
                node.Add<Image>().SetColor(Color::Hex(0x303860));
                return node;
            };

            NumberBox& score =
                Boxes::Number(cell(150), figureList, {.align = align, .comma = marks[0], .signs = {marks[1]}});
            score.SetSelectedSign(0);
            score.SetValue(1234567);

            NumberBox& rate = Boxes::Number(cell(50), figureList,
                                            {.fillZero = 3, .align = align, .signs = {marks[2]}, .signAfter = true});
            rate.SetSelectedSign(0);
            rate.SetValue(98);

            Boxes::Roman(cell(-50), letterList, {.align = align, .spacing = 2}).SetValue(1994);

            RomanNumeralBox& squeezed = Boxes::Roman(cell(-150), letterList, {.slots = 21, .align = align});
            squeezed.bestFit = true;
            squeezed.SetValue(38888);
        }
    });
    game.Screenshot("glyph-boxes");

    for (const Ref<AlignedBox>& box : game.NodeAt("Canvas").GetAllInChildren<AlignedBox>()) {
        float left = 1e9f, right = -1e9f;
        for (const auto& glyph : box->alignBase->GetNode().Children()) {
            if (!glyph->IsActive() || QueltExtension::IsHideTransformVer2(glyph->GetTransform())) continue;
            left = std::min(left, glyph->GetRectTransform().WorldBounds().x);
            right = std::max(right, glyph->GetRectTransform().WorldBounds().XMax());
        }

        const Rect frame = box->GetRectTransform().WorldBounds();
        const float freeRoom = frame.width - (right - left);
        EXPECT_GE(freeRoom, -0.01f);
        EXPECT_NEAR(left - frame.x, freeRoom * static_cast<float>(box->align) / 2, 0.01f);
    }
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
