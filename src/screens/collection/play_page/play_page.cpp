/*
 * Turns clicks on the page into events, and lays the page out from the data it is given.
 */
#include "screens/collection/play_page/play_page.h"

namespace Program::View::Content::CollectionPlay {

void PlayPage::SetPageLayout(std::span<const ButtonController::ButtonData> datas, int rotate, int option1Focus,
                             int option2Focus) {
    buttonController->SetData(datas);
    // Needs SetData first: only the buttons it marked are stacked.
    buttonController->Rebuild(rotate);
    SetOption1Focus(option1Focus);
    SetOption2Focus(option2Focus);
}

void PlayPage::WhenCreated() {
    BaseView::WhenCreated();
    // All chart buttons are wired here, with or without a chart, so new data needs no new wiring.
    for (const auto& pattern : buttonController->Buttons()) Wire(*pattern->Button(), Event::PatternTypeButton, pattern);
    WireMenu(*option1Button, Event::ClickOptionMenu1, Event::SelectSubOption1);
    WireMenu(*option2Button, Event::ClickOptionMenu2, Event::SelectSubOption2);
    Wire(*blackButton, Event::CloseOptionMenu);
}

// A menu left open is closed when the page is enabled again.
void PlayPage::WhenEnabled() {
    SetOption1SubMenuOpened(false);
    SetOption2SubMenuOpened(false);
}

void PlayPage::Wire(Engine::Button& button, Event event, Value argument) {
    // The argument is stored with the handler, so each click reports the one fixed here.
    button.clicked.Add({this, [this, event, argument = std::move(argument)] { DoEvent(event, argument); }});
}

void PlayPage::WireMenu(const PlayPageUnit::OptionPopupButton& menu, Event click, Event select) {
    Wire(*menu.Button(), click);
    for (const auto& option : menu.subButtons) Wire(*option->Button(), select, option->Name());
}

}  // namespace Program::View::Content::CollectionPlay
