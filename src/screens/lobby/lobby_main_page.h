#pragma once

#include <span>
#include <string>
#include <vector>

#include "views/base/base_view.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Lobby {

namespace MainPageUnit {

class LobbyTaskButton : public Common::CommonButton {
public:
    // Set by the owner.
    Delegate<void(int)> onClickTaskIconListener;
};

/// The buttons that lead from the lobby to every other screen.
class LobbyTaskBar : public BaseView {
public:
    /// Carries the button's index.
    enum class Event { Click };

    // Set by the scene.
    std::vector<Ref<LobbyTaskButton>> buttons;  ///< In the order of LobbyMainPage::Event.
    Ref<SharedStatus> pianoNotice, postNotice, tourNotice;

    int GetButtonCount() const { return static_cast<int>(buttons.size()); }

    /// The index is clamped to the buttons.
    Ref<LobbyTaskButton> Item(int index) const;

    void SetButtonsText(std::span<const std::string> texts);
    void SetPianoNotice(bool shown) { pianoNotice->SetVisible(shown); }
    void SetPostNotice(bool shown) { postNotice->SetVisible(shown); }
    void SetTourNotice(bool shown) { tourNotice->SetVisible(shown); }

protected:
    void WhenCreated() override;
};

}  // namespace MainPageUnit

class LobbyMainPage : public BaseView {
public:
    enum class Event { Piano, Shop, Post, Info, Tour, Collection, League };

    // Set by the scene.
    Ref<MainPageUnit::LobbyTaskBar> taskBar;

    MainPageUnit::LobbyTaskBar& TaskBar() const { return *taskBar; }

protected:
    void WhenCreated() override;
};

}  // namespace Program::View::Content::Lobby
