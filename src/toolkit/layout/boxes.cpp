#include "toolkit/layout/boxes.h"

#include "platform/engine/graphics/image.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI::Boxes {
namespace {

using Engine::Builder;
using Engine::Ref;
using Engine::Shared;
using Engine::Sprite;
using ALIGN = AlignedBox::ALIGN;

template <class Box>
Box& AddBox(Builder node, ALIGN align, float spacing, AlignedBox::Layout layout = AlignedBox::Layout::Horizontal) {
    Box& box = node.Add<Box>();
    box.layout = layout;
    box.align = align;
    box.spacing = spacing;
    box.alignBase = node.Child("Row");
    box.SetupPositions();
    return box;
}

Builder HungChild(const AlignedBox& box, std::string name) {
    const Builder child = Builder(box.alignBase->GetNode()).Child(std::move(name));
    box.SetRightTopAnchor(child.GetRectTransform());
    return child;
}

/// A hidden image with its right edge at `x`.
AlignedBox::Slot Glyph(const AlignedBox& box, std::string name, Shared<Sprite> sprite, Engine::Color color,
                       float scale = 1, float x = 0) {
    const Builder child = HungChild(box, std::move(name)).At(x, 0).Inactive();
    if (sprite) child.Size(sprite->NativeSize() * scale);

    auto& image = child.Add<Engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return Engine::MakeShared<UICache>(child);
}

template <class Box>
Box& AddTextBox(Builder node, Ref<SpritesComponent> sprites, const TextStyle& style) {
    Box& box = AddBox<Box>(node, style.align, style.spacing);
    box.sprites = sprites;
    box.spaceWidth = style.spaceWidth;
    for (int i = 0; i < style.slots; ++i) box.AddElement(Glyph(box, "Glyph" + std::to_string(i), nullptr, style.color));
    return box;
}

void AddDigitsAndCommas(NumberBox& box, const NumberStyle& style) {
    float x = 0;
    for (int i = 0; i < style.digits; ++i) {
        if (style.comma && i > 0 && i % box.commaVisibleTerm == 0) {
            const std::string name = "Comma" + std::to_string(box.CommaCapacity());
            box.commas.push_back(Glyph(box, name, style.comma, style.color, style.scale, x + style.spacing / 2));
            x -= box.CommaWidth();
        }
        box.AddElement(Glyph(box, "Digit" + std::to_string(i), box.sprites->SpriteAt(0), style.color, style.scale, x));
        x -= box.NumberWidth() + style.spacing;
    }
}

void AddSigns(NumberBox& box, const NumberStyle& style) {
    box.signPadding = style.spacing;
    box.signReversePosition = style.signAfter;

    for (const Shared<Sprite>& sprite : style.signs) {
        const auto sign = Glyph(box, "Sign" + std::to_string(box.SignCapacity()), sprite, style.color, style.scale);
        box.signs.push_back(sign);
        if (style.signAfter) sign->CachedRectTransform()->SetPivot({0, 0.5f});
    }

    // The row's length counts a trailing sign, which lies beyond the row's right end.
    if (style.signAfter && !style.signs.empty()) {
        box.alignOffset.x = -style.signs.front()->NativeSize().x * style.scale - box.signPadding;
    }
}

}  // namespace

NumberBox& Number(Builder node, Ref<SpritesComponent> digits, const NumberStyle& style) {
    auto& box = AddBox<NumberBox>(node, style.align, style.spacing);
    box.sprites = digits;
    box.fillZero = style.fillZero;
    box.commaVisibleTerm = style.group;
    AddDigitsAndCommas(box, style);
    AddSigns(box, style);
    return box;
}

ImageTextBox& Text(Builder node, Ref<SpritesComponent> sprites, std::string glyphs, const TextStyle& style) {
    auto& box = AddTextBox<ImageTextBox>(node, sprites, style);
    box.indexes = std::move(glyphs);
    return box;
}

RomanNumeralBox& Roman(Builder node, Ref<SpritesComponent> sprites, const TextStyle& style) {
    auto& box = AddTextBox<RomanNumeralBox>(node, sprites, style);
    box.ResetRomanIndexes();
    return box;
}

RectBox& Row(Builder node, ALIGN align, float spacing) {
    return AddBox<RectBox>(node, align, spacing);
}

RectBox& Column(Builder node, ALIGN align, float spacing) {
    return AddBox<RectBox>(node, align, spacing, AlignedBox::Layout::Vertical);
}

FoldableRectBox& FoldableRow(Builder node, ALIGN align, float spacing) {
    return AddBox<FoldableRectBox>(node, align, spacing);
}

Builder Element(AlignedBox& box, std::string name) {
    const Builder child = HungChild(box, std::move(name));
    box.AddElement(Engine::MakeShared<UICache>(child));
    return child;
}

}  // namespace Ext::Quelt3D::UI::Boxes
