#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/text/typeface.h"

namespace Engine {

class StyledCharacters;

/// A text as glyphs and lines. Shaping is done once, in ems; breaking it into lines at any size is then cheap.
class TextLayout {
public:
    struct Glyph {
        enum class Kind : std::uint8_t { Ink, Hyphen, Space, LineFeed };

        Typeface* face = nullptr;
        std::uint32_t id = 0;
        std::uint32_t byte = 0;
        float advance = 0;  ///< In ems, with the letter spacing.
        Vec2 offset;
        std::optional<Color32> color;
        Kind kind = Kind::Ink;
    };

    struct Line {
        size_t first = 0, end = 0;  ///< Its glyphs, without the line feed.
        float width = 0;            ///< In ems, without trailing spaces.
        bool ellipsis = false;
        Vec2 origin;  ///< The start of its baseline; set by Arrange.
    };

    void Reserve(size_t glyphCount);
    void Shape(std::string_view text, const TextStyle& style);

    /// The size of the text at its full font size, wrapped at `width` if its style wraps. It undoes Arrange.
    Vec2 Measure(float width);
    /// Shrinks, wraps, cuts and aligns the text in `area`.
    void Arrange(Rect area);

    std::span<const Glyph> Glyphs() const { return glyphs_; }
    /// Never empty.
    std::span<const Line> Lines() const { return lines_; }
    const Glyph& Ellipsis() const { return ellipsis_; }
    float FontSize() const { return size_; }
    /// From the baseline of a line to its top and to its bottom.
    float Ascent() const;
    float Descent() const;

private:
    void ShapeRun(const StyledCharacters& text, size_t first, size_t end, Typeface& face);
    /// False when a word had to be split.
    bool BreakLines(float width);
    void AddLine(size_t first, size_t end);
    Vec2 Extent() const;
    void Cut(Vec2 room);
    void Align(Rect area);

    TextStyle style_;
    std::vector<Glyph> glyphs_;
    Glyph ellipsis_;
    std::vector<Line> lines_;
    float size_ = 0;
};

}  // namespace Engine
