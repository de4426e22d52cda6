#include <array>

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/scene/transform.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/sprites/sprite_animation.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;
using Formula = UIAnim::Formula;

enum class Property { Position, Scale, Rotation, Color };

// The components that a formula writes, as bits.
constexpr int X = 1, Y = 2, Z = 4;
constexpr int R = 1, G = 2, B = 4, A = 8;

struct Effect {
    Property property;
    int components;
};

/// By formula, up to the last one that writes a vector.
// clang-format off
constexpr auto EFFECTS = std::to_array<Effect>({
    {Property::Position, X | Y}, {Property::Position, X}, {Property::Position, Y},
    {Property::Scale, X | Y}, {Property::Scale, X}, {Property::Scale, Y},
    {Property::Rotation, X | Y | Z}, {Property::Rotation, X | Y}, {Property::Rotation, X | Z},
    {Property::Rotation, Y | Z}, {Property::Rotation, X}, {Property::Rotation, Y}, {Property::Rotation, Z},
    {Property::Color, R | G | B | A}, {Property::Color, R | G | B},
    {Property::Color, R | G | A}, {Property::Color, R | B | A},
    {Property::Color, R | G}, {Property::Color, R | B}, {Property::Color, R | A},
    {Property::Color, G | B}, {Property::Color, G | A}, {Property::Color, B | A},
    {Property::Color, R}, {Property::Color, G}, {Property::Color, B}, {Property::Color, A},
});
// clang-format on
static_assert(EFFECTS.size() == static_cast<size_t>(Formula::ColorA) + 1);

template <class Vector>
Vector Replace(Vector vector, int components, float value) {
    if (components & X) vector.x = value;
    if (components & Y) vector.y = value;
    if constexpr (requires { vector.z; }) {
        if (components & Z) vector.z = value;
    }
    return vector;
}

Color Replace(Color color, int components, float value) {
    if (components & R) color.r = value;
    if (components & G) color.g = value;
    if (components & B) color.b = value;
    if (components & A) color.a = value;
    return color;
}

void Apply(const Effect& effect, RectTransform* transform, Graphic* graphic, float value) {
    const auto replaced = [&](auto current) { return Replace(current, effect.components, value); };

    switch (effect.property) {
        case Property::Position:
            if (transform) transform->SetAnchoredPosition(replaced(transform->AnchoredPosition()));
            break;
        case Property::Scale:
            if (transform) transform->SetLocalScale(replaced(transform->LocalScale()));
            break;
        case Property::Rotation:
            if (transform) transform->SetLocalRotation(replaced(transform->LocalRotation()));
            break;
        case Property::Color:
            if (graphic) graphic->SetColor(replaced(graphic->GetColor()));
            break;
    }
}

}  // namespace

void UIAnim::Curve::OnUpdate(UIAnim& animation, float value) const {
    switch (formula) {
        case Formula::Index:
            if (indexable) indexable->SetIndex(ToInt(value));
            break;
        case Formula::Sprite:
            if (spa) spa->SetCurrentIndex(ToInt(value));
            break;
        case Formula::Extra: animation.onExtra_(animation, customId, value); break;
        case Formula::Anim:
            if (!subAnim) break;
            subAnim->SetNormalizedTime(value);
            subAnim->Sample();
            break;
        default:
            if (const auto index = static_cast<size_t>(formula); index < EFFECTS.size()) {
                Apply(EFFECTS[index], transform.Get(), graphic.Get(), value);
            }
    }
}

}  // namespace Ext::Quelt3D::UI
