#pragma once

#include <string_view>

#include "platform/engine/text/text.h"
#include "scenes/kit/palette.h"

namespace Kit {

/// A style and a colour. Each word gives a changed copy: `BODY.Centred().Wrapped().In(MUTED)`.
struct TextLook {
    Engine::TextStyle style;
    Color color = IVORY;

    TextLook In(Color newColor) const { return {style, newColor}; }
    TextLook Sized(float size) const { return With(&Engine::TextStyle::size, size); }
    TextLook Face(Engine::Font font) const { return With(&Engine::TextStyle::font, font); }
    TextLook Aligned(Engine::TextAlign align) const { return With(&Engine::TextStyle::align, align); }
    TextLook Centred() const { return Aligned(Engine::TextAlign::Centre); }
    TextLook Right() const { return Aligned(Engine::TextAlign::Right); }
    /// Breaks lines at the node's width.
    TextLook Wrapped() const;
    /// Stays inside the node: it shrinks to `least` of its size, and then ends in an ellipsis.
    TextLook Fitted(float least = 0.7f) const;
    /// Without markup, for what players have typed.
    TextLook Literal() const { return With(&Engine::TextStyle::markup, false); }

private:
    template <class T>
    TextLook With(T Engine::TextStyle::* field, T value) const {
        TextLook changed = *this;
        changed.style.*field = value;
        return changed;
    }
};

// The serif is for names and titles. All are left-aligned but for TITLE and BUTTON.

inline constexpr TextLook DISPLAY{{.font = Engine::Font::Serif, .size = 52}};  ///< The name that a screen is about.
inline constexpr TextLook HEADING{{.font = Engine::Font::Serif, .size = 38}};  ///< Of a page or a card.
inline constexpr TextLook TITLE{{.font = Engine::Font::Serif, .size = 38, .align = Engine::TextAlign::Centre}};
inline constexpr TextLook NAME{{.font = Engine::Font::Serif, .size = 27}};  ///< Of a piece or a product in a row.
inline constexpr TextLook BODY{{.font = Engine::Font::SansMedium, .size = 19}};
inline constexpr TextLook CAPTION{{.font = Engine::Font::Sans, .size = 17}, MUTED};
/// Spaced capitals above a value or a name: "MISSION".
inline constexpr TextLook OVERLINE{
    {.font = Engine::Font::SansSemiBold, .size = 14, .letterSpacing = 0.12f, .upperCase = true}, MUTED};
inline constexpr TextLook BUTTON{{.font = Engine::Font::SansSemiBold,
                                  .size = 16,
                                  .align = Engine::TextAlign::Centre,
                                  .letterSpacing = 0.1f,
                                  .upperCase = true}};
inline constexpr TextLook NUMBER{{.font = Engine::Font::SansMedium, .size = 21, .tabularFigures = true}};
/// A score or a total, large and light.
inline constexpr TextLook FIGURE{{.font = Engine::Font::SansLight, .size = 48, .tabularFigures = true}};

/// A text on this node, one line high unless the node has a height.
Engine::Text& Label(Builder node, const TextLook& look, std::string_view text = {});
/// A label whose node is always as wide as its text.
Engine::Text& SnugLabel(Builder node, const TextLook& look, std::string_view text = {});

inline Engine::Text& Title(Builder node, std::string_view text = {}) {
    return Label(node, TITLE, text);
}
inline Engine::Text& Heading(Builder node, std::string_view text = {}) {
    return Label(node, HEADING, text);
}
inline Engine::Text& Body(Builder node, std::string_view text = {}) {
    return Label(node, BODY, text);
}
inline Engine::Text& Caption(Builder node, std::string_view text = {}) {
    return Label(node, CAPTION, text);
}
inline Engine::Text& Overline(Builder node, std::string_view text = {}) {
    return Label(node, OVERLINE, text);
}

}  // namespace Kit
