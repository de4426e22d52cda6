/*
 * Checks the layout of text by its measures: preferred sizes, fitted font size, mesh vertices and
 * caret places. Expected widths and heights come from measuring other labels, so they don't depend
 * on the exact metrics of the font.
 */
#include "platform/engine/text/text.h"

#include "drawing_fixture.h"

using namespace Engine;

namespace {

class Texts : public Testing::DrawingTest {
protected:
    // Each call adds another label under the same root, so a reference returned earlier stays
    // usable while further texts are measured.
    Text& Label(std::string_view content, const TextStyle& style = {}, Vec2 size = {400, 100}) {
        auto& text = root_.Child("Label").Size(size).Add<Text>();
        text.SetStyle(style);
        text.SetText(content);
        return text;
    }

    float WidthOf(std::string_view content, const TextStyle& style = {}) {
        return Label(content, style).PreferredWidth();
    }

private:
    Builder root_ = NewCanvas();
};

TEST_F(Texts, WrapAtSpacesAndSplitOnlyWordsThatCannotFit) {
    const float width = WidthOf("moonlight sonata"), line = Label("x").PreferredHeight();
    const auto lines = [&](std::string_view content, float room) {
        return RoundToInt(Label(content, {.wrap = true}, {room, 10}).PreferredHeight() / line);
    };

    EXPECT_EQ(lines("moonlight sonata", width), 1);
    EXPECT_EQ(lines("moonlight sonata", width - 1), 2);
    // The space at the break takes no room, and each half fits in one line.
    EXPECT_EQ(lines("moonlight sonata moonlight sonata", width + 1), 2);
    EXPECT_EQ(lines("a\n\nb", width), 3);
    // With no room at all, each line still takes one character, so wrapping comes to an end.
    EXPECT_EQ(lines("abc", 0), 3);
}

TEST_F(Texts, MarkupColoursTakeNoRoomAndFollowTheLabelsAlpha) {
    Text& text = Label("1<color=#ff0000>2</color>3");
    text.SetColor({0, 1, 0, 0.2f});
    EXPECT_EQ(text.PreferredWidth(), WidthOf("123"));

    const auto vertices = text.CurrentMesh().Vertices();
    // Each glyph has four vertices, so index 4 starts the second one. The tag gives the colour and
    // the label the alpha: 0.2 * 255 = 51.
    EXPECT_EQ(vertices[4].color, Color32(255, 0, 0, 51));
    EXPECT_EQ(vertices[8].color, Color32(0, 255, 0, 51));

    // Broken tags are shown as plain text, so they measure the same as with markup off; the last
    // entry is malformed UTF-8.
    for (const char* broken : {"<color=#ff00>", "<color=#ff0000", "</color>", "<color=#gg0000>", "\xff\xe2\x82"}) {
        EXPECT_EQ(WidthOf(broken), WidthOf(broken, {.markup = false})) << broken;
    }
}

TEST_F(Texts, ShrinkAndThenCutToStayInside) {
    const TextStyle style{.size = 30, .overflow = TextOverflow::Ellipsis, .minSize = 20};
    const float width = WidthOf("Goldberg Variations", style);

    EXPECT_EQ(Label("Goldberg Variations", style, {width, 50}).FittedSize(), 30);
    // Width grows with font size, so 0.8 of the room gives about 0.8 * 30 = 24, still above the
    // minimum of 20.
    EXPECT_NEAR(Label("Goldberg Variations", style, {width * 0.8f, 50}).FittedSize(), 24, 0.5f);

    Text& cut = Label("Goldberg Variations", style, {100, 50});
    EXPECT_EQ(cut.FittedSize(), 20);
    EXPECT_NEAR(cut.CurrentMesh().Bounds().XMax(), 43, 9);
}

TEST_F(Texts, StylesChangeTheMeasure) {
    EXPECT_EQ(WidthOf("für", {.upperCase = true}), WidthOf("FÜR"));
    EXPECT_EQ(WidthOf("111", {.tabularFigures = true}), WidthOf("808", {.tabularFigures = true}));
    // Spacing is a share of the font size, 0.1 * 20 = 2, and goes only between letters: two gaps
    // in "HHH" make 4.
    EXPECT_NEAR(WidthOf("HHH", {.size = 20, .letterSpacing = 0.1f}), WidthOf("HHH", {.size = 20}) + 4, 1e-3f);
}

TEST_F(Texts, CaretsAndIndicesAgree) {
    Text& text = Label("Fü r\nx");
    // Indices count bytes. The ü fills bytes 1 and 2, so 2 is left out, as no caret stands inside
    // a character.
    for (const size_t index : {0, 1, 3, 4, 5, 6, 7}) EXPECT_EQ(text.IndexAt(text.CaretAt(index).Centre()), index);
    EXPECT_EQ(Label("").CaretAt(0).x, -200);
}

}  // namespace
