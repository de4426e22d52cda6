/*
 * Turns a TextLook into a text on a node. Looks are values: each change gives a copy, so the
 * shared constants stay as they are.
 */
#include "scenes/kit/texts.h"

#include <cmath>

#include "platform/engine/layout/size_fitter.h"

namespace Kit {

TextLook TextLook::Wrapped() const {
    return With(&Engine::TextStyle::wrap, true).With(&Engine::TextStyle::lineSpacing, 1.25f);
}

TextLook TextLook::Fitted(float least) const {
    return With(&Engine::TextStyle::minSize, style.size * least)
        .With(&Engine::TextStyle::overflow, Engine::TextOverflow::Ellipsis);
}

Engine::Text& Label(Builder node, const TextLook& look, std::string_view text) {
    // One line with a quarter to spare: size 19 at line spacing 1.25 gives 29.7, rounded up to 30.
    const float lineHeight = std::ceil(look.style.size * look.style.lineSpacing * 1.25f);
    // Passes the node's own width back, so only the height gets a default.
    DefaultSize(node, {node.GetRectTransform().SizeDelta().x, lineHeight});

    auto& label = node.Add<Engine::Text>();
    label.SetStyle(look.style);
    label.SetColor(look.color);
    label.SetText(text);
    return label;
}

Engine::Text& SnugLabel(Builder node, const TextLook& look, std::string_view text) {
    Engine::Text& label = Label(node, look, text);
    auto& fitter = node.Add<Engine::SizeFitter>();
    fitter.horizontal = Engine::SizeFitter::Fit::Preferred;
    // Fits once now, after the text is set, so the width is right on return.
    fitter.FitHorizontal();
    return label;
}

}  // namespace Kit
