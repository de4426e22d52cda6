#pragma once

#include <vector>

#include "views/widgets/common_button.h"

namespace Program::View::Common {

/// The tab of one difficulty or ranking. It can be pressed only while it is unlocked and not selected.
class PlayCategoryButton : public CommonButton {
public:
    // Each is also the index of its looks.
    enum class State { Locked, Unlocked };
    enum class Activate { Off, On };

    // Set by the scene.
    State state = State::Unlocked;
    std::vector<Ref<IndexableComponent>> indexableStates, indexableActivates;

    State GetState() const { return state; }
    void SetState(State value);

    Activate GetActivate() const { return activate_; }
    /// Ignored while locked.
    void SetActivate(Activate value);

private:
    Activate activate_ = Activate::Off;
};

/// A row of category tabs. A click selects nothing by itself: the listener decides.
class PlayCategoryHolder : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<PlayCategoryButton>> categories;

    // Set by the owner.
    Delegate<void(int index)> onClickCategoryListener;

    const std::vector<Ref<PlayCategoryButton>>& Categories() const { return categories; }
    int CategoryCount() const { return static_cast<int>(categories.size()); }
    /// None outside the tabs.
    Ref<PlayCategoryButton> Item(int index) const;

    int SelectedCategory() const { return selectedCategory_; }
    void SetSelectedCategory(int index);

protected:
    void WhenCreated() override;

private:
    int selectedCategory_ = 0;
};

}  // namespace Program::View::Common
