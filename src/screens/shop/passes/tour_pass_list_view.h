#pragma once

#include "screens/shop/passes/tour_pass_button.h"
#include "screens/shop/spring_list_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Shop::TourPass {

/// Shows one of its two cards, or neither.
class TourPassCellView : public Common::BaseCellView {
public:
    class Controller;

    enum class PassType { None, Normal, VIP };

    // Set by the scene. Either may be missing.
    Ref<NormalPassButton> normalPass;
    Ref<VIPPassButton> vipPass;

    // Set by the list.
    Delegate<void(TourPassCellView&)> onClick;

    PassType GetPassType() const { return passType_; }
    void SetPassType(PassType type);

    void OnClickTourPassButton(TourPassButton&) { onClick(*this); }

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;

private:
    PassType passType_ = PassType::None;
};

/// A row of passes.
class TourPassListView : public SpringListView {
public:
    enum class Event { Click };  ///< With the card's index.

    class Controller : public TemplateController<TourPassViewDatas, TourPassViewData> {
    public:
        using TemplateController::TemplateController;

    protected:
        Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    };

    void OnClick(const TourPassCellView& cell);

protected:
    void PullAway(Engine::ScrollView& scroll) override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::Shop::TourPass
