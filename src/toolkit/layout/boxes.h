#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/builder.h"
#include "toolkit/layout/foldable_rect_box.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/layout/roman_numeral_box.h"

namespace Engine {
class Sprite;
}

/// Short forms with which scenes build aligned boxes. Each adds the box to `node` and makes its slots below it.
///
///     view.score = Boxes::Number(hud.Child("Score").Right(24).Size(220, 40), digits, {.digits = 7, .comma = comma});
///     view.options = Boxes::Text(hud.Child("Options"), icons, "SMR", {.slots = 3, .spacing = 6});
///
///     RectBox& row = Boxes::Row(cell.Child("Price").Size(160, 32), AlignedBox::ALIGN::Center, 8);
///     Boxes::Element(row, "Icon").Size(24, 24).Add<Image>();
namespace Ext::Quelt3D::UI::Boxes {

struct NumberStyle {
    int digits = 7;
    int fillZero = 0;
    AlignedBox::ALIGN align = AlignedBox::ALIGN::RightOrTop;
    float spacing = 0;
    float scale = 1;  ///< Of every sprite's native size.
    Engine::Color color = Engine::Color::White();
    Engine::Shared<Engine::Sprite> comma = {};  ///< Null for no separators.
    std::vector<Engine::Shared<Engine::Sprite>> signs = {};
    bool signAfter = false;
    int group = 3;  ///< Digits between separators.
};

struct TextStyle {
    int slots = 8;
    AlignedBox::ALIGN align = AlignedBox::ALIGN::LeftOrBottom;
    float spacing = 0;
    float spaceWidth = 0;
    Engine::Color color = Engine::Color::White();
};

/// The ten sprites are as large as each other. It shows nothing until it has a value.
NumberBox& Number(Engine::Builder node, Engine::Ref<SpritesComponent> digits, const NumberStyle& style = {});

/// Character i of `glyphs` is drawn with sprite i, at its native size.
ImageTextBox& Text(Engine::Builder node, Engine::Ref<SpritesComponent> sprites, std::string glyphs,
                   const TextStyle& style = {});
/// The sprites are in the order of RomanNumeralBox::romanIndexes.
RomanNumeralBox& Roman(Engine::Builder node, Engine::Ref<SpritesComponent> sprites, const TextStyle& style = {});

// These start empty: add to them with Element.
RectBox& Row(Engine::Builder node, AlignedBox::ALIGN align, float spacing = 0);
RectBox& Column(Engine::Builder node, AlignedBox::ALIGN align, float spacing = 0);
FoldableRectBox& FoldableRow(Engine::Builder node, AlignedBox::ALIGN align, float spacing = 0);

/// A new last slot, hung as the box needs it: give it a size and its content, but do not place it along the row.
Engine::Builder Element(AlignedBox& box, std::string name);

}  // namespace Ext::Quelt3D::UI::Boxes
