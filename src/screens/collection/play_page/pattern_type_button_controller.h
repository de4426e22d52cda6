#pragma once

#include <list>
#include <span>

#include "screens/collection/play_page/pattern_type_button.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

/// A place in the stack of buttons.
class PatternTypeButtonDocker : public Common::ManagedUIComponent {
public:
    const Ref<PatternTypeButton>& Docked() const { return docked_; }
    void Dock(PatternTypeButton& button);
    /// Forgets the button, and leaves it where it is.
    void ClearDock() { docked_ = {}; }

private:
    Ref<PatternTypeButton> docked_;
};

/// Where the buttons without a place wait, hidden.
class PatternTypeButtonTempDocker : public Common::ManagedUIComponent {
public:
    void AddDock(PatternTypeButton& button);
};

/// Stacks a piece's charts: the focused one in front, the others greyed behind it.
class PatternTypeButtonController : public Common::ManagedUIComponent {
public:
    struct ButtonData {
        std::string title, desc;
        PatternTypeButton::DiffType diffType = PatternTypeButton::DiffType::Easy;
        uint32_t difficult = 0;
        bool unknownDifficult = false;
        uint32_t score = 0;
        int starTier = 0;
        uint32_t star = 0;
        bool allCombo = false;
    };

    // Set by the scene.
    std::vector<Ref<PatternTypeButton>> buttons;
    std::vector<Ref<PatternTypeButtonDocker>> dockers;  ///< The last is the front.
    Ref<PatternTypeButtonTempDocker> tempDocker;

    const std::vector<Ref<PatternTypeButton>>& Buttons() const { return buttons; }
    Ref<PatternTypeButton> Focused() const;
    bool IsFirst(const Ref<PatternTypeButton>& button) const { return button && button == Focused(); }

    /// One record for each button, as far as both go. Rebuild stacks them.
    void SetData(std::span<const ButtonData> datas);
    /// Puts the buttons that have data in their order, then rotates that many times.
    void Rebuild(int rotation);
    /// Sends the focused button to the back.
    void Rotate(bool updateLayout);
    void UpdateLayout();
    /// Empties every place.
    void Clear();

private:
    std::vector<bool> enabledButtons_;
    std::list<Ref<PatternTypeButton>> buttonOrderList_;
};

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit
