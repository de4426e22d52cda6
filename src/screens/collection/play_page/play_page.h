#pragma once

#include "screens/collection/play_page/option_popup_button.h"
#include "screens/collection/play_page/pattern_type_button_controller.h"
#include "views/base/base_view.h"

namespace Program::View::Content::CollectionPlay {

/// A page for choosing a piece's chart and two options. It only reports: its owner opens the menus and applies a
/// choice.
class PlayPage : public BaseView {
public:
    using ButtonController = PlayPageUnit::PatternTypeButtonController;

    enum class Event {
        PatternTypeButton,  ///< Carries a Ref to the button.
        ClickOptionMenu1,
        ClickOptionMenu2,
        SelectSubOption1,  ///< Both carry the name of the option's node.
        SelectSubOption2,
        CloseOptionMenu,
    };

    // Set by the scene.
    Ref<ButtonController> buttonController;
    Ref<PlayPageUnit::OptionPopupButton> option1Button, option2Button;
    Ref<Engine::Button> blackButton;

    const Ref<ButtonController>& PatternTypeButtonController() const { return buttonController; }
    void SetPageLayout(std::span<const ButtonController::ButtonData> datas, int rotate, int option1Focus,
                       int option2Focus);

    int Option1Focus() const { return option1Button->SelectedIndex(); }
    void SetOption1Focus(int index) { option1Button->SetSelectedIndex(index); }
    int Option2Focus() const { return option2Button->SelectedIndex(); }
    void SetOption2Focus(int index) { option2Button->SetSelectedIndex(index); }
    bool Option1SubMenuOpened() const { return option1Button->Opened(); }
    void SetOption1SubMenuOpened(bool opened) { option1Button->SetOpened(opened); }
    bool Option2SubMenuOpened() const { return option2Button->Opened(); }
    void SetOption2SubMenuOpened(bool opened) { option2Button->SetOpened(opened); }

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    void Wire(Engine::Button& button, Event event, Value argument = {});
    void WireMenu(const PlayPageUnit::OptionPopupButton& menu, Event click, Event select);
};

}  // namespace Program::View::Content::CollectionPlay
