/*
 * Makes the digits, marks and lights that the other builders of the display put on their nodes. A
 * Digits object keeps a folder and the list of its ten figures, and takes punctuation from the
 * same folder.
 */
#include "scenes/play/hud/hud_parts.h"

#include "platform/engine/graphics/image.h"

namespace Program::Hud {

// folder_ is declared before sprites_ and so is ready when the list is made from it; their order
// in the class must stay. "large" gives "Pictures/digit/large/{0}" for 0 to 9.
Digits::Digits(Builder node, std::string_view size)
    : folder_("digit/" + std::string(size) + "/"),
      sprites_(node.Add<SpritesComponent>().WithNumbered("Pictures/" + folder_ + "{0}", 10)) {}

NumberBox& Digits::Number(Builder node, Boxes::NumberStyle style) const {
    style.comma = LoadPicture(folder_ + "comma");
    return Boxes::Number(node, sprites_, style);
}

NumberBox& Digits::Seconds(Builder node, Boxes::NumberStyle style) const {
    // At least three figures, with the point in place of the comma before the last two: 3 becomes
    // 003 and shows as +0.03, -125 as -1.25.
    style.digits = style.fillZero = 3;
    style.group = 2;
    style.comma = LoadPicture(folder_ + "point");
    style.signs = {LoadPicture(folder_ + "plus"), LoadPicture(folder_ + "minus")};
    return Boxes::Number(node, sprites_, style);
}

Engine::Image& Digits::Mark(Builder node, std::string_view name, Color color) const {
    Engine::Image& image = Picture(node, folder_ + std::string(name));
    image.SetColor(color);
    return image;
}

Engine::Image& Light(Builder node, std::string_view path, Color color) {
    Engine::Image& image = Picture(node, path);
    image.SetKeepsAspect(false);
    image.SetColor(color);
    image.SetMaterial(Engine::MakeShared<Engine::Material>(Engine::Shader::Additive));
    return image;
}

SharedStatus& HiddenAway(Builder node) {
    SharedStatus& status = SharedStatus::Of(node).WithPolicies(
        SharedStatus::VISIBLE_TRANSFORM, SharedStatus::VISIBLE_ACTIVATE, SharedStatus::VISIBLE_TRANSFORM);
    status.SetVisible(false);
    return status;
}

}  // namespace Program::Hud
