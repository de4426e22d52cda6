#pragma once

#include "platform/engine/controls/button.h"
#include "toolkit/layout/available_button.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

/// A button that names the chosen one of some options, with the menu that lists them.
class OptionPopupButton : public Common::ManagedUIComponent {
public:
    using AvailableButton = Ext::Quelt3D::UI::AvailableButton;

    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<SharedStatus> black;  ///< The backdrop, which linked buttons may share.
    Ref<SharedStatus> pop;
    std::vector<Ref<Common::IndexedColor>> colors;  ///< 0 closed, 1 open.
    std::vector<Ref<OptionPopupButton>> linked;     ///< Closed when this one opens.
    std::string prefix = "SPEED";
    std::vector<Ref<AvailableButton>> subButtons;
    Ref<Engine::Text> text;

    const Ref<Engine::Button>& Button() const { return button; }
    bool Interactable() const { return button->Interactable(); }
    void SetInteractable(bool value) { button->SetInteractable(value); }

    bool Opened() const { return pop->IsVisibled(); }
    void SetOpened(bool opened);

    const std::string& Prefix() const { return prefix; }
    void SetPrefix(std::string value);

    /// -1 for none.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    Ref<AvailableButton> Selected() const { return GetSubButton(SelectedIndex()); }
    int SubButtonCount() const { return static_cast<int>(subButtons.size()); }
    Ref<AvailableButton> GetSubButton(int index) const { return Elements::At(subButtons, index); }

    void UpdateButtonText();
};

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
