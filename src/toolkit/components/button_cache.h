#pragma once

#include "platform/engine/controls/button.h"
#include "platform/engine/text/text.h"
#include "toolkit/components/button_sound.h"
#include "toolkit/components/ui_cache.h"

namespace Ext::Quelt3D::UI {

/// A handle to a button element, which also knows the button, its label and its click sound.
class ButtonCache : public UICache {
public:
    ButtonCache() = default;
    explicit ButtonCache(const Engine::Ref<SharedStatus>& status) : UICache(status) { FindButtonParts(); }
    /// For scenes: `view.ok = node;`, once the node has its components and its label.
    ButtonCache(Engine::Builder node) : UICache(node) { FindButtonParts(); }

    void Assign(const Engine::Ref<SharedStatus>& status) override;

    const Engine::Ref<Engine::Button>& Button() const { return button_; }
    /// The first text on the element or below it.
    const Engine::Ref<Engine::Text>& Text() const { return buttonLabel_; }
    const Engine::Ref<IButtonSound>& Sfx() const { return sfx_; }

    std::string ToString() const override;

private:
    void FindButtonParts();

    Engine::Ref<Engine::Button> button_;
    Engine::Ref<Engine::Text> buttonLabel_;
    Engine::Ref<IButtonSound> sfx_;
};

}  // namespace Ext::Quelt3D::UI
