#pragma once

namespace Engine {

/// Inter and EB Garamond. A character that a face lacks comes from Sans.
enum class Font { Sans, SansLight, SansMedium, SansSemiBold, SansBold, SansItalic, Serif, SerifItalic };

enum class TextAlign { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// What becomes of a text that is too large for its rectangle.
enum class TextOverflow {
    Spill,     ///< It is drawn beyond the rectangle.
    Ellipsis,  ///< It is cut, and ends in "…".
};

struct TextStyle {
    Font font = Font::Sans;
    float size = 17;  ///< The em, in design units.
    TextAlign align = TextAlign::Left;
    bool wrap = false;  ///< Break lines at the rectangle's width, and not only at line feeds.
    TextOverflow overflow = TextOverflow::Spill;
    float minSize = 0;        ///< Above 0, a text that does not fit shrinks, at most to this size.
    float letterSpacing = 0;  ///< In ems.
    float lineSpacing = 1;    ///< A factor on the usual line height of 1.21 ems.
    bool upperCase = false;
    bool tabularFigures = false;  ///< Digits of one width, for numbers that change or stand in columns.
    bool markup = true;           ///< Obey <color=#rrggbb> or <color=#rrggbbaa>, and </color>.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
