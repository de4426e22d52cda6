#include "toolkit/layout/button_linker.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

Ref<Graphic> ButtonLinker::Item(int index) const {
    return index >= 0 && index < Count() ? Followers()[index] : nullptr;
}

void ButtonLinker::ResetFollowers(GraphicList graphics) {
    *followers = std::move(graphics);
    ApplyFollowers();
}

void MultipleColorButtonLinker::ChangeTo(Ref<Button> newTarget) {
    DisableFollowers();
    target = newTarget;
    ApplyFollowers();
}

void MultipleColorButtonLinker::ApplyFollowers() {
    if (const auto button = target.As<MultipleColorButton>()) button->SetFollowersRef(followers);
}

void MultipleColorButtonLinker::DisableFollowers() {
    if (const auto button = target.As<MultipleColorButton>()) button->SetFollowersRef(nullptr);
}

void MultipleColorFxButtonLinker::Lend(Shared<GraphicList> tinted, Shared<GraphicList> effects) {
    const auto button = target.As<MultipleColorFxButton>();
    if (!button) return;

    button->SetFollowersRef(std::move(tinted));
    button->SetFxFollowersRef(std::move(effects));
}

}  // namespace Ext::Quelt3D::UI
