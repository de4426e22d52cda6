#include "toolkit/layout/multiple_color_button.h"

#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/shape.h"
#include "platform/engine/scene/node.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

void MultipleColorButton::Collect() {
    if (!targetGraphic.As<Image>() && !targetGraphic.As<Shape>()) targetGraphic = nullptr;
}

void MultipleColorButton::WhenCreated() {
    Button::WhenCreated();
    Collect();
}

void MultipleColorButton::ShowState(ControlState state, bool instant) {
    if (transition == Transition::Tint) ColorTween(state, tints.For(state), instant ? 0 : tints.fadeSeconds);
}

void MultipleColorButton::ColorTween(ControlState, Color targetColor, float duration) {
    if (!targetGraphic) return;

    targetGraphic->Renderer().FadeTint(targetColor, duration);
    if (!followersReference) return;

    for (const Ref<Graphic>& follower : *followersReference) {
        if (follower) follower->Renderer().FadeTint(targetColor, duration);
    }
}

void MultipleColorFxButton::ColorTween(ControlState state, Color targetColor, float duration) {
    MultipleColorButton::ColorTween(state, targetColor, duration);
    SetVisble(state);
}

void MultipleColorFxButton::SetVisble(ControlState state) {
    const Shared<GraphicList> effects = fxFollowerReference;
    if (!targetGraphic || !disableWithFX || !effects) return;

    for (const Ref<Graphic>& effect : *effects) {
        if (effect) effect->GetNode().SetActive(state != ControlState::Disabled);
    }
}

}  // namespace Ext::Quelt3D::UI
