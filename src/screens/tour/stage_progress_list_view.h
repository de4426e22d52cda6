#pragma once

#include "screens/cards/selection_strip.h"
#include "screens/cards/touch_locks.h"
#include "screens/tour/stage_progress_cell_view.h"
#include "screens/tour/tour_page_view_data.h"
#include "views/lists/template_controller.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Content::TourPlay::TourPlayUnit {

/// The strip of small stage buttons under the cards.
class StageProgressListView : public Common::SelectionStrip {
public:
    /// It carries the stage's index.
    enum class Event { Select };

    class Controller : public TemplateController<TourPageViewDatas, TourPageViewData> {
    public:
        using TemplateController::TemplateController;

        float GetCellViewSize(Engine::ListScroller& scroller, int dataIndex) override;

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
        void OnResetViewData() override;

    private:
        bool isFirst_ = true;
    };

    // Set by the scene.
    Ref<StageProgressSelection> selectedStage;
    Ref<Ext::Quelt3D::UI::SoftMask> mask;
    Ref<Ext::Quelt3D::UI::SoftMaskElements> maskElems;  ///< Those outside the cells.
    Common::TouchLocks touchLocks;

    /// Null until the list is bound.
    Shared<TourPageViewDatas> Stages() const;
    /// Brings the selected button into view, over `animTime` seconds, unless it is there.
    void ResetSelectedPosition(float animTime);

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::TourPlay::TourPlayUnit
