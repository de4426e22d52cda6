#pragma once

#include <string_view>

#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/text/text.h"
#include "scenes/kit/palette.h"

namespace Kit {

/// A flat colour, which SetColor changes. Shape::ROUND makes a pill or a disc.
Engine::Shape& Plate(Builder node, Color color, float radius = 0);
/// An outline alone, likewise.
Engine::Shape& Ring(Builder node, Color color, float radius = Engine::Shape::ROUND, float width = HAIRLINE);
/// A soft light or shadow. Make it before what it lies behind.
Engine::Shape& Glow(Builder node, Color color, float softness = 48, float radius = Engine::Shape::ROUND);

// These give their node back, to build on.

/// The outlined surface of dialogs and lists.
Builder Panel(Builder node, float radius = CORNER);
/// A panel that fades from a hue at its top into the dark.
Builder Card(Builder node, Color hue, float radius = CORNER);
/// A darker hollow within a panel.
Builder Well(Builder node, float radius = 10);
/// A round-ended panel, as of a currency in the top bar.
Builder Pill(Builder node);

/// A hairline along the node's width, or along its height.
Engine::Shape& Divider(Builder node);
Engine::Shape& VerticalDivider(Builder node);
/// The short brass rule under a title.
Engine::Shape& Flourish(Builder node);

/// The dot that says "something is waiting here".
Engine::Shape& NoticeDot(Builder node);

struct BadgeParts {
    Builder node;
    Ref<Engine::Shape> frame;
    Ref<Engine::Text> label;  ///< "Label".
};

/// A word in an outlined pill that is as wide as the word: "NORMAL 4". SetColor on both parts recolours it.
BadgeParts Badge(Builder node, Color color, std::string_view text = {});
/// The same in ink on a filled pill: "NEW".
BadgeParts SolidBadge(Builder node, Color color, std::string_view text = {});

/// The built-in picture "Pictures/" + `path`; an unknown one throws.
Engine::Shared<Engine::Sprite> LoadPicture(std::string_view path);
/// That picture, in proportion, at its own size unless the node has one.
Engine::Image& Picture(Builder node, std::string_view path);
/// A white icon of "Pictures/icon/" in a colour, 28 units unless the node has a size. The coloured ones ("ticket",
/// "gold", "diamond") want Color::White().
Engine::Image& Icon(Builder node, std::string_view name, Color color = IVORY);

/// Draws nothing, and stops every touch on the node.
Engine::Image& Shield(Builder node);

}  // namespace Kit
