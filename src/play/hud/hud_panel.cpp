/*
 * Ties a panel to texts that may lie elsewhere in the tree, by routing its Status() activation
 * through Switch.
 */
#include "play/hud/hud_panel.h"

#include "platform/engine/text/text.h"

namespace Program::View::Content::Ingame::Play::Unit {

const std::string& HudPanel::TitleLabel() const {
    return titleLabel->GetText();
}

void HudPanel::SetTitleLabel(std::string_view text) {
    titleLabel->SetText(text);
}

void HudPanel::Switch(bool active) {
    // Works on the node itself, as going through Status() would lead back here.
    GetNode().SetActive(active);
    textBase->SetActive(active);
}

void HudPanel::WhenCreated() {
    const auto functor = MakeShared<SharedStatus::StatusFunctor>();
    functor->setter = {this, [this](SharedStatus&, bool active) { Switch(active); }};
    // Only the setter is replaced; reading keeps the standard policy.
    functor->getter = &SharedStatus::ActivatePolicy::Get;
    Status()->OverrideActivatePolicyAtRuntime(functor);
}

}  // namespace Program::View::Content::Ingame::Play::Unit
