#pragma once

#include <vector>

#include "screens/labels/play_category.h"
#include "screens/tour/stage_progress_list_view.h"
#include "screens/tour/tour_scroll_view.h"

namespace Program::View::Content::TourPlay {

/// The page on which the player picks a stage: the difficulty tabs, the cards, the progress strip and two arrows.
class TourMainPage : public BaseView {
public:
    enum class State { Normal, Boss };
    enum class Category { Easy, Normal, Technical, Master };

    /// Category carries a Category, and the next three a stage's index.
    enum class Event { Category, SelectStage, SelectProgress, ComposerStat, MoveLeft, MoveRight };

    using Stages = Shared<TourPlayUnit::TourPageViewDatas>;

    // Set by the scene.
    std::vector<Ref<Common::PlayCategoryButton>> categories;  ///< In the order of Category.
    Ref<Common::CurrentMaxTextLabel> currentMax;
    Ref<TourPlayUnit::TourScrollView> tourScrollView;
    Ref<TourPlayUnit::StageProgressListView> stageProgressListView;
    Ref<Common::CommonButton> arrowL, arrowR;

    State GetState() const { return state_; }
    void SetState(State state) { state_ = state; }

    int CategoryCount() const { return static_cast<int>(categories.size()); }
    /// None outside the tabs.
    Ref<Common::PlayCategoryButton> GetCategory(int index) const { return Elements::At(categories, index); }
    void SetSelectedCategory(Category category);

    const Stages& TourPageViewDatas() const { return tourPageViewDatas_; }
    /// Binds both lists, and stands on the selected stage.
    void ResetViewDatas(Stages viewDatas);
    /// Selects the stage in the strip, and turns to its card.
    void SetActiveStageProgress(int index, bool animate);
    /// Leaves the cards where they are.
    void SelectStageProgress(int index, bool animate);

protected:
    void WhenCreated() override;

private:
    void UpdateArrows();

    State state_ = State::Normal;
    Stages tourPageViewDatas_ = MakeShared<TourPlayUnit::TourPageViewDatas>();
};

}  // namespace Program::View::Content::TourPlay
