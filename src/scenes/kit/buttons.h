#pragma once

#include <string_view>

#include "platform/engine/controls/button.h"
#include "scenes/kit/looks.h"
#include "scenes/kit/surfaces.h"

namespace Kit {

/// Converts to its button. Parts that a kind of button lacks are false.
struct ButtonParts {
    Builder node;
    Ref<Engine::Button> button;
    Ref<Engine::Text> label;  ///< "Label".
    Ref<Engine::Image> icon;  ///< "Icon".

    operator Ref<Engine::Button>() const { return button; }
};

// Every button lights under the mouse, answers a press at once, dims while it is not interactable and plays the button
// sound. Unless its node has a size, one with a text is 224 x 56 and one with an icon 56 x 56. A subclass of Button
// that is already on the node is used in place of a plain one.

/// The way forward: one to a screen.
ButtonParts BrassButton(Builder node, std::string_view text = {});
/// The other answer.
ButtonParts OutlineButton(Builder node, std::string_view text = {});
/// A panel to press, as in the lobby's row.
ButtonParts PlainButton(Builder node, std::string_view text = {});
/// Words alone.
ButtonParts TextButton(Builder node, std::string_view text = {});
ButtonParts IconButton(Builder node, std::string_view icon, Color color = MUTED);

/// Makes a button of anything: a card, a row, a picture. Call it after building what the light should lie over.
ButtonParts Pressable(Builder node, float radius = CORNER, Color light = IVORY.WithAlpha(0.14f));

struct TabParts : ButtonParts {
    Ref<Ext::Quelt3D::IndexableComponent> state;  ///< 0 idle, 1 selected.
};

/// A word that takes the accent and an underline when selected; 128 x 56 unless sized.
TabParts Tab(Builder node, std::string_view text = {}, Color accent = BRASS);
/// One of a few options side by side: a pill that takes the accent when selected.
TabParts Choice(Builder node, std::string_view text = {}, Color accent = BRASS);

}  // namespace Kit
