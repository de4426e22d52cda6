/*
 * Joins a scroller to the list's controller and passes the view's public calls on to one or the
 * other. WhenCreated makes the controller, gives it to the scroller as its source and listens to
 * the resizer, whose resizes then update the padding and reload the list. Refresh and the position
 * calls need a created view, while the focus calls do nothing without a controller.
 */
#include "views/lists/base_list_view.h"

#include "platform/engine/controls/scroll_view.h"
#include "toolkit/layout/responsive_area_resizer.h"
#include "views/lists/list_controller.h"
#include "views/lists/scroller/rolvane_scroller_helper.h"

namespace Program::View::Common {

BaseListView::BaseListView() = default;
// Defined here because destroying the unique_ptr needs the complete Controller type, which the
// header only declares.
BaseListView::~BaseListView() = default;

Ref<Engine::ScrollView> BaseListView::ScrollRect() const {
    return scroller ? &scroller->View() : nullptr;
}

bool BaseListView::Interactable() const {
    return scroller && scroller->View().IsEnabled();
}

void BaseListView::SetInteractable(bool interactable) {
    if (scroller) scroller->View().SetEnabled(interactable);
}

void BaseListView::BlankValue(float& right, float& left, float& top, float& bottom) const {
    // Cleared first, so the caller gets defined values even without a resizer.
    right = left = top = bottom = 0;
    if (resizerElement) resizerElement->BlankValue(right, left, top, bottom);
}

Engine::Vec2 BaseListView::CalibratedPosition() const {
    return resizerElement ? resizerElement->CalibratedPosition() : Engine::Vec2();
}

void BaseListView::Refresh() {
    RequireController().Refresh();
}

float BaseListView::Position() const {
    return RequireController().Position();
}

void BaseListView::SetPosition(float position) {
    RequireController().SetPosition(position);
}

float BaseListView::GetScrollSize() const {
    return RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerHelper::GetScrollSize(scroller);
}

void BaseListView::SetFocusAt(int index, FocusJump jump) {
    if (controller_) controller_->SetFocus(index, std::move(jump));
}

void BaseListView::StopJumpScrolling() {
    if (controller_) controller_->StopJumpScrolling();
}

void BaseListView::WhenCreated() {
    BaseView::WhenCreated();

    controller_ = OnCreateController();
    if (controller_ && scroller) scroller->SetSource(controller_.get());
    if (resizerElement) resizerElement->SetOnResizePostProcessListener({this, &BaseListView::RefreshScrollLayout});
}

void BaseListView::WhenEnabled() {
    BaseView::WhenEnabled();
    if (controller_) controller_->CheckValidate();
}

void BaseListView::WhenDestroyed() {
    // The controller dies with this view, so the scroller must let go of it. A different source
    // set in the meantime is left in place.
    if (scroller && scroller->Source() == controller_.get()) scroller->SetSource(nullptr);
    BaseView::WhenDestroyed();
}

BaseListView::Controller& BaseListView::RequireController() const {
    // Must not be reached before WhenCreated has made the controller, since ToController gives
    // none until then.
    return *ToController<Controller>();
}

void BaseListView::RefreshScrollLayout() {
    if (!RequireController().CheckValidate()) return;

    // Measured before the padding is updated, to turn the position into a fraction of the old
    // length: 300 of 1200 reloads at 0.25. A list that cannot move has size 0 and reloads at 0,
    // which avoids dividing by zero.
    const float scrollSize = GetScrollSize();
    controller_->UpdatePaddingDynamically();
    scroller->Reload(scrollSize > 0 ? scroller->Position() / scrollSize : 0);
    OnResetViewDataOverride();
}

}  // namespace Program::View::Common
