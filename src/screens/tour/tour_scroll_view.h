#pragma once

#include <string>
#include <vector>

#include "screens/cards/touch_locks.h"
#include "screens/tour/tour_page_view_data.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

/// The paged list of stage cards.
class TourScrollView : public Common::BasePageListView {
public:
    /// Both carry the card's index.
    enum class Event { Next, ComposerStat };

    class Controller : public TemplateController<TourPageViewDatas, TourPageViewData> {
    public:
        using TemplateController::TemplateController;

        bool UseDynamicPadding() const override { return true; }

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    };

    // Set by the scene.
    std::vector<Ref<TourCellView>> preloadedCellViews;
    Common::TouchLocks touchLocks;

    // Set by the owner, and copied into each card as it comes into view.
    std::string conditionTitle, rewardTitle, composerStatText;
    std::string buttonText, unlockButtonText, unlockPackConditionText;

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;

private:
    void Dress(TourCellView& card);
    void OnClickNextButton(TourCellView& card) { DoEvent(Event::Next, card.dataIndex); }
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
