/*
 * Turns clicks on the task bar into events of the main page. A button reports its index, and the
 * main page raises the Event of that number: button 1 raises Shop.
 */
#include "screens/lobby/lobby_main_page.h"

#include <algorithm>

#include "views/base/elements.h"

namespace Program::View::Content::Lobby {

using MainPageUnit::LobbyTaskBar;

Ref<MainPageUnit::LobbyTaskButton> LobbyTaskBar::Item(int index) const {
    // With 7 buttons, index 9 gives button 6 and index -1 gives button 0.
    return Elements::At(buttons, std::min(std::max(index, 0), GetButtonCount() - 1));
}

void LobbyTaskBar::SetButtonsText(std::span<const std::string> texts) {
    // Surplus texts are ignored, and buttons beyond the last text keep what they had.
    for (size_t index = 0; index < std::min(texts.size(), buttons.size()); ++index) {
        buttons[index]->SetText(texts[index]);
    }
}

void LobbyTaskBar::WhenCreated() {
    BaseView::WhenCreated();

    for (int index = 0; index < GetButtonCount(); ++index) {
        buttons[index]->BindClickListener({this, [this, index] { DoEvent(Event::Click, index); }});
    }
}

void LobbyMainPage::WhenCreated() {
    BaseView::WhenCreated();

    taskBar->BindEvent(LobbyTaskBar::Event::Click,
                       {this, [this](int, const Value& index) { DoEvent(index.As<Event>()); }});
}

}  // namespace Program::View::Content::Lobby
