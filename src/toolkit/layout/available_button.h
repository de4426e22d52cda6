#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ext::Quelt3D {
class IndexableComponent;
}

namespace Ext::Quelt3D::UI {

/// A button with an on and an off state, each with its looks and its animations.
class AvailableButton : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Button> button;
    bool ifOnThenLock = false;                                     ///< It takes input only while off.
    std::vector<Engine::Ref<IndexableComponent>> onOffComponents;  ///< Index 1 for on, 0 for off.
    std::vector<UICache> onAnimCaches, offAnimCaches;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<SharedStatus> textStatus;

    const Engine::Ref<Engine::Button>& Button() const { return button; }
    bool IfOnThenLock() const { return ifOnThenLock; }
    void SetIfOnThenLock(bool value) { ifOnThenLock = value; }

    /// Setting it plays the state's animations from their start, even when it does not change.
    bool On() const { return isOn_; }
    void SetOn(bool on);

    bool Interactable() const;
    void SetInteractable(bool interactable);

    // Without a label or its status these read as empty and false, and write nothing.
    std::string Text() const;
    void SetText(std::string_view value);
    bool TextVisible() const { return textStatus && textStatus->IsVisibled(); }
    void SetTextVisible(bool visible);

private:
    bool isOn_ = false;
};

}  // namespace Ext::Quelt3D::UI
