/*
 * Shows one benefit to a page and turns the pages by time. EachFrame adds up the frame times and
 * scrolls on once they exceed NextDuration. A drag suspends this and sets the time back to zero,
 * so that a full wait follows when it ends.
 */
#include "screens/shop/membership/benefits_list_view.h"

#include "platform/engine/scene/time.h"
#include "toolkit/input/drag_snap.h"

namespace Program::View::Content::Shop {

class BenefitsCellView::Controller : public GenericController<BenefitsViewDatas, BenefitsLabel::Data> {
public:
    using GenericController::GenericController;

    void UpdateView(int, const Shared<BenefitsLabel::Data>& data, int, int) override {
        ToCellView<BenefitsCellView>()->benefitsLabel->SetLabel(data);
    }
};

std::unique_ptr<Common::BaseCellView::Controller> BenefitsCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

std::unique_ptr<Common::BaseListView::Controller> BenefitsListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void BenefitsListView::WhenEnabled() {
    BasePageListView::WhenEnabled();
    SetSelectedIndex(0);
}

void BenefitsListView::WhenStarted() {
    pageDragSnap->RegistDraggingListener({this, &BenefitsListView::OnDragging});
    pageDragSnap->RegistEndDragListener({this, [this](int) { isDragging_ = false; }});
}

void BenefitsListView::OnDragging() {
    // Ends a scroll that may be under way, which would otherwise work against the drag.
    StopJumpScrolling();
    timer_ = 0;
    isDragging_ = true;
}

void BenefitsListView::EachFrame() {
    const int pages = ToController<Controller>()->GetViewDataCount();
    // The test for no pages also protects the remainder below from a division by zero.
    if (isDragging_ || pages == 0) return;

    // The turn comes in the frame after the limit is passed: with 3 seconds, a sum of 3.01 turns
    // the page on the next call.
    if (timer_ <= NextDuration()) {
        timer_ += Engine::Time::Delta();
    } else {
        timer_ = 0;
        // Wraps round: on the last of 4 pages, (3 + 1) % 4 leads back to page 0.
        ToScroll((SelectedIndex() + 1) % pages, true);
    }
}

}  // namespace Program::View::Content::Shop
