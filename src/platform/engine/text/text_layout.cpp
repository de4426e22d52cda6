/*
 * Turns a string into glyphs measured in ems, then breaks them into lines for a given size and
 * width. Shape must come first, since it fills the glyphs and the style that the later steps read.
 * Measure and Arrange both rebuild the lines through BreakLines, so the latest call decides what
 * Lines and FontSize report. Arrange repeats the breaking at smaller sizes, then cuts, and aligns
 * last, because a cut changes the widths and the line count that alignment uses.
 */
#include "platform/engine/text/text_layout.h"

#include <algorithm>

#include "platform/engine/text/styled_characters.h"

namespace Engine {
namespace {

using Kind = TextLayout::Glyph::Kind;

/// In ems. Every face takes the same, with its capitals centred, so that faces line up beside one another.
constexpr float LINE_HEIGHT = 1.21f;
/// Lets a text fit a rectangle that was given its preferred size, whatever the rounding.
constexpr float SLACK = 0.01f;
constexpr float SHRINK_STEP = 0.5f;

Kind KindOf(char32_t character) {
    switch (character) {
        case ' ': return Kind::Space;
        case '-':
        case U'–':
        case U'—': return Kind::Hyphen;
        default: return Kind::Ink;
    }
}

Typeface& FaceFor(char32_t character, Font font) {
    Typeface& face = Typeface::Of(font);
    return face.Has(character) ? face : Typeface::Of(Font::Sans);
}

}  // namespace

void TextLayout::Reserve(size_t glyphCount) {
    glyphs_.reserve(glyphCount);
    lines_.reserve(2);
}

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    // One static is shared by all layouts, so texts must be shaped one at a time.
    static StyledCharacters styled;
    styled.Read(text, style);
    style_ = style;
    glyphs_.clear();

    const auto& characters = styled.characters;
    for (size_t first = 0, end = 0; first < characters.size(); first = end) {
        end = first + 1;
        if (characters[first] == '\n') {
            glyphs_.push_back({.byte = styled.sources[first].byte, .kind = Kind::LineFeed});
            continue;
        }

        Typeface& face = FaceFor(characters[first], style.font);
        // Faces are compared by address, which works because Typeface::Of keeps one object for
        // each font.
        while (end < characters.size() && characters[end] != '\n' && &FaceFor(characters[end], style.font) == &face) {
            ++end;
        }
        ShapeRun(styled, first, end, face);
    }

    if (style.overflow == TextOverflow::Ellipsis) {
        constexpr char32_t ELLIPSIS[] = {U'…'};
        Typeface& face = FaceFor(ELLIPSIS[0], style.font);
        const Typeface::Glyph glyph = face.Shape(ELLIPSIS, style).front();
        ellipsis_ = {.face = &face, .id = glyph.id, .advance = glyph.advance};
    }
}

void TextLayout::ShapeRun(const StyledCharacters& text, size_t first, size_t end, Typeface& face) {
    for (const Typeface::Glyph& glyph : face.Shape(std::span(text.characters).subspan(first, end - first), style_)) {
        // The shaper counts from the start of its run, so `first` is added back. A ligature takes
        // its byte, colour and kind from the first character it stands for.
        const size_t index = first + glyph.character;
        // A glyph without advance, such as a combining mark, adds no spacing of its own.
        const float spacing = glyph.advance > 0 ? style_.letterSpacing : 0;
        glyphs_.push_back({&face, glyph.id, text.sources[index].byte, glyph.advance + spacing, glyph.offset,
                           text.sources[index].color, KindOf(text.characters[index])});
    }
}

Vec2 TextLayout::Measure(float width) {
    size_ = style_.size;
    BreakLines(width);
    return Extent();
}

void TextLayout::Arrange(Rect area) {
    const Vec2 room = area.Size() + SLACK;
    const float leastSize = style_.minSize > 0 ? std::min(style_.minSize, style_.size) : style_.size;
    // A size of 17 with a least size of 15.8 is tried at 17, 16.5, 16 and 15.8. A split word
    // counts as not fitting, and the least size is accepted whatever the result.
    for (size_ = style_.size;; size_ = std::max(size_ - SHRINK_STEP, leastSize)) {
        const bool wordsWhole = BreakLines(area.width);
        if (!(size_ > leastSize) || (wordsWhole && Extent().x <= room.x && Extent().y <= room.y)) break;
    }

    if (style_.overflow == TextOverflow::Ellipsis) Cut(room);
    Align(area);
}

float TextLayout::Ascent() const {
    // Centres the capitals in the line: with a cap height of 0.7 and a size of 20 the ascent is
    // 19.1, which leaves 5.1 above the capitals and 5.1 below the baseline.
    return (LINE_HEIGHT + Typeface::Of(style_.font).CapHeight()) / 2 * size_;
}

float TextLayout::Descent() const {
    return LINE_HEIGHT * size_ - Ascent();
}

bool TextLayout::BreakLines(float width) {
    // In ems. One letter spacing is added because the spacing after a line's last glyph does not
    // count towards its width.
    const float limit = (width + SLACK) / size_ + style_.letterSpacing;
    bool wordsWhole = true;
    lines_.clear();

    size_t first = 0, wordStart = 0;
    float pen = 0;
    for (size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        // A line takes its first glyph however wide it is, so the loop advances even at width 0.
        // Spaces may hang past the edge.
        const bool overflows = style_.wrap && i > first && glyph.kind != Kind::Space && pen + glyph.advance > limit;
        if (glyph.kind != Kind::LineFeed && !overflows) {
            pen += glyph.advance;
            ++i;

            // A hyphen that starts a word is a minus sign, and stays with it.
            if (glyph.kind == Kind::Space || (glyph.kind == Kind::Hyphen && i - 1 > wordStart)) wordStart = i;
            continue;
        }

        if (glyph.kind == Kind::LineFeed) {
            AddLine(first, i++);
        } else {
            // Goes back to the start of the word, to measure it again on the next line. A line
            // without a break point is split at the glyph that overflowed.
            if (wordStart > first) i = wordStart;
            wordsWhole = wordsWhole && wordStart > first;
            AddLine(first, i);
        }
        first = wordStart = i;
        pen = 0;
    }
    // Added even when it holds no glyphs, so an empty text has one line; Extent needs at least
    // one.
    AddLine(first, glyphs_.size());
    return wordsWhole;
}

void TextLayout::AddLine(size_t first, size_t end) {
    float pen = 0, width = 0;
    for (size_t i = first; i < end; ++i) {
        pen += glyphs_[i].advance;
        if (glyphs_[i].kind != Kind::Space) width = pen - style_.letterSpacing;
    }
    lines_.push_back({first, end, width});
}

Vec2 TextLayout::Extent() const {
    const float widest = std::ranges::max(lines_, {}, &Line::width).width;
    // The first line has its full height and only later ones are spaced: three lines at spacing
    // 1.5 and size 20 make 1.21 * 4 * 20 = 96.8.
    return Vec2(widest, LINE_HEIGHT * (1 + style_.lineSpacing * static_cast<float>(lines_.size() - 1))) * size_;
}

void TextLayout::Cut(Vec2 room) {
    const size_t lineCount = lines_.size();
    while (lines_.size() > 1 && Extent().y > room.y) lines_.pop_back();

    const float limit = room.x / size_;
    for (Line& line : lines_) {
        // Marks a line that is too wide, and the last one left when lines below it were dropped,
        // even if it is short.
        line.ellipsis = line.width > limit || (&line == &lines_.back() && lines_.size() < lineCount);
        if (!line.ellipsis) continue;

        const size_t end = std::exchange(line.end, line.first);
        float pen = line.width = ellipsis_.advance;
        // The ellipsis is counted before any glyph: with a limit of 5 and every advance 1, four
        // glyphs stay. Skipping spaces puts the ellipsis right after ink, and if nothing fits it
        // stands alone.
        for (size_t i = line.first; i < end && (pen += glyphs_[i].advance) <= limit; ++i) {
            if (glyphs_[i].kind == Kind::Space) continue;
            line.end = i + 1;
            line.width = pen;
        }
    }
}

void TextLayout::Align(Rect area) {
    const int place = static_cast<int>(style_.align);
    // The enum runs in rows of three: Right is 5, so across is 2 / 2 = 1 and down is 1 / 2 = 0.5.
    // Y grows upwards, so baselines descend from YMax.
    const float across = static_cast<float>(place % 3) / 2, down = static_cast<float>(place / 3) / 2;

    float baseline = area.YMax() - (area.height - Extent().y) * down - Ascent();
    for (Line& line : lines_) {
        line.origin = {area.x + (area.width - line.width * size_) * across, baseline};
        baseline -= LINE_HEIGHT * style_.lineSpacing * size_;
    }
}

}  // namespace Engine
