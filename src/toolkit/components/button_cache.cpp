#include "toolkit/components/button_cache.h"

#include "toolkit/engine/engine_text.h"

namespace Ext::Quelt3D::UI {
namespace {

std::string ClickText(const Engine::Ref<Engine::Button>& button) {
    if (!button) return "null";
    return button->clicked.IsEmpty() ? "Empty" : Engine::ToText(button->clicked);
}

}  // namespace

void ButtonCache::Assign(const Engine::Ref<SharedStatus>& status) {
    UICache::Assign(status);
    FindButtonParts();
}

void ButtonCache::FindButtonParts() {
    const Engine::Ref<Engine::Node> node = GameObject();
    button_ = node ? node->Get<Engine::Button>() : nullptr;
    buttonLabel_ = node ? node->GetInChildren<Engine::Text>() : nullptr;
    sfx_ = node ? node->Get<IButtonSound>() : nullptr;
}

std::string ButtonCache::ToString() const {
    return Engine::Format("{{BUTTON:{0}, TEXT:{1}, SFX:{2}, BASE:{3}}}", ClickText(button_),
                          buttonLabel_ ? buttonLabel_->GetText() : "null", TextOrNull(sfx_), UICache::ToString());
}

}  // namespace Ext::Quelt3D::UI
