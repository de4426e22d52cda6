/*
 * Draws the kit's flat shapes, badges and pictures by adding one graphic to the given node. Most
 * shapes go through Plate, which holds the colour as the graphic's own, so that SetColor can
 * change it later. Sizes are given through DefaultSize where the caller may choose another, so a
 * size set earlier on the node wins.
 */
#include "scenes/kit/surfaces.h"

#include <string>

#include "platform/engine/layout/layout_group.h"
#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/texts.h"

namespace Kit {

using Engine::Shape;

namespace {

constexpr float BADGE_HEIGHT = 28;

/// Puts a label in the frame, and has the frame follow the label's width.
BadgeParts LabelledFrame(Builder node, Shape& frame, Color textColor, std::string_view text) {
    DefaultSize(node, {BADGE_HEIGHT, BADGE_HEIGHT});

    auto& line = node.Add<Engine::LineLayout>();
    // The frame is thus 28 units wider than its word.
    line.padding = {.left = 14, .right = 14};
    line.alignment = {0.5f, 0.5f};
    // The label takes its text's width, which the fitter below passes on to the frame. Its height
    // stays that of Label.
    line.sizesChildren = {true, false};
    node.Add<Engine::SizeFitter>().horizontal = Engine::SizeFitter::Fit::Preferred;

    return {node, frame, Label(node.Child("Label"), OVERLINE.Sized(13).Centred().In(textColor), text)};
}

}  // namespace

Shape& Plate(Builder node, Color color, float radius) {
    Shape& shape = node.Add<Shape>().SetRadius(radius);
    shape.SetColor(color);
    return shape;
}

Shape& Ring(Builder node, Color color, float radius, float width) {
    // Fill and outline are white and leave the hue to the shape's colour, so SetColor recolours
    // the outline while the inside stays clear.
    return Plate(node, color, radius).SetFill(Color::White().WithAlpha(0)).SetOutline(Color::White(), width);
}

Shape& Glow(Builder node, Color color, float softness, float radius) {
    return Plate(node, color, radius).SetSoftness(softness);
}

Builder Panel(Builder node, float radius) {
    // The colours sit in the fill and the outline here, not in the shape's colour as with Plate.
    node.Add<Shape>().SetRadius(radius).SetFill(PANEL).SetOutline(LINE, HAIRLINE);
    return node;
}

Builder Card(Builder node, Color hue, float radius) {
    // The lower end lies four fifths of the way to INK: a channel of 0.5 against 0 ends at 0.1.
    node.Add<Shape>().SetRadius(radius).SetGradient(hue, Engine::Lerp(hue, INK, 0.8f)).SetOutline(LINE, HAIRLINE);
    return node;
}

Builder Well(Builder node, float radius) {
    Plate(node, INK.WithAlpha(0.6f), radius);
    return node;
}

Builder Pill(Builder node) {
    return Panel(DefaultSize(node, {144, 36}), Shape::ROUND);
}

Shape& Divider(Builder node) {
    // The thickness is forced, not a default; the length is left to the caller.
    return Plate(node.Height(1), LINE);
}

Shape& VerticalDivider(Builder node) {
    return Plate(node.Width(1), LINE);
}

Shape& Flourish(Builder node) {
    return Plate(DefaultSize(node, {80, 2}), BRASS, Shape::ROUND);
}

Shape& NoticeDot(Builder node) {
    return Plate(DefaultSize(node, {18, 18}), WARNING, Shape::ROUND);
}

BadgeParts Badge(Builder node, Color color, std::string_view text) {
    // The frame and the word share one colour.
    return LabelledFrame(node, Ring(node, color), color, text);
}

BadgeParts SolidBadge(Builder node, Color color, std::string_view text) {
    return LabelledFrame(node, Plate(node, color, Shape::ROUND), INK, text);
}

Engine::Shared<Engine::Sprite> LoadPicture(std::string_view path) {
    const std::string resource = "Pictures/" + std::string(path);
    Engine::Shared<Engine::Sprite> sprite = Engine::Sprite::Load(resource);
    // The message holds the whole resource path: "icon/none" gives
    // "KIT:NO_SUCH_PICTURE:Pictures/icon/none".
    if (!sprite) throw Engine::ArgumentError("KIT:NO_SUCH_PICTURE:" + resource);
    return sprite;
}

Engine::Image& Picture(Builder node, std::string_view path) {
    auto& image = node.Add<Engine::Image>();
    image.SetSprite(LoadPicture(path));
    image.SetKeepsAspect(true);
    // Needs the sprite to be set already, as the size comes from it.
    DefaultSize(node, image.GetSprite()->NativeSize());
    return image;
}

Engine::Image& Icon(Builder node, std::string_view name, Color color) {
    // The default of 28 goes in before Picture, which would otherwise give the node the sprite's
    // own size.
    Engine::Image& image = Picture(DefaultSize(node, {28, 28}), "icon/" + std::string(name));
    image.SetColor(color);
    return image;
}

Engine::Image& Shield(Builder node) {
    auto& image = node.Add<Engine::Image>();
    // Clear to the eye, yet still the graphic that catches input.
    image.SetColor(Color::Clear());
    image.SetBlocksInput(true);
    return image;
}

}  // namespace Kit
