/*
 * Works out a list's cell count and stride, and fits its padding and scroll offset to the
 * viewport. Rebind ties this together whenever records are bound. The cell count and
 * GetCurrentStride must agree, because GetViewDataByDataIndex steps through a cross-sectional list
 * by that stride.
 */
#include "views/lists/list_controller.h"

#include <algorithm>

#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Common {

using Engine::ToInt;

int BaseListView::Controller::GetNumberOfCells(Engine::ListScroller&) {
    // With a stride of 3 and a cross-sectional stride of 4, 10 records are fewer than 12, so there
    // are 4 cells: the first shows records 0, 4 and 8.
    return IsShortCrossSection() ? std::min(GetCrossSectionalStride(), GetViewDataCount()) : FullCellCount();
}

bool BaseListView::Controller::CheckValidate() {
    const bool hasRecords = GetViewDataCount() > 0;
    if (Scroller()) Scroller()->SetEnabled(hasRecords);
    return hasRecords;
}

int BaseListView::Controller::GetCurrentStride() const {
    if (!IsCrossSectional()) return GetStride();
    return IsShortCrossSection() ? GetCrossSectionalStride() : FullCellCount();
}

void BaseListView::Controller::UpdatePaddingDynamically() {
    // The scene's values are saved on the first call alone; later calls add to these, so repeated
    // updates don't pile up.
    if (std::exchange(isFirst_, false)) {
        basePadding_ = Scroller()->padding;
        baseScrollOffset_ = listView_.scrollOffset;
    }

    const auto scroller = Scroller().As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    if (!scroller) return;

    const float view = scroller->ViewLength();
    const float half = (view - listView_.baseScrollRectSize) * 0.5f;
    const Engine::Padding& share = listView_.dynamicPaddingNormalizedOffset;
    const Engine::Vec2 shift = listView_.CalibratedPosition();

    // The shift is added on one side and taken off the other, which moves the content without
    // changing the total padding.
    deltaPadding_ = {.left = ToInt(half * share.left) + ToInt(shift.x),
                     .right = ToInt(half * share.right) - ToInt(shift.x),
                     .top = ToInt(half * share.bottom) + ToInt(shift.y),
                     .bottom = ToInt(half * share.top) - ToInt(shift.y)};

    if (view > 0)
        listView_.scrollOffset = (view * baseScrollOffset_ + shift[Engine::Index(scroller->direction)]) / view;

    scroller->SetPaddingByDirection({.left = basePadding_.left + deltaPadding_.left,
                                     .right = basePadding_.right + deltaPadding_.right,
                                     .top = basePadding_.top + deltaPadding_.top,
                                     .bottom = basePadding_.bottom + deltaPadding_.bottom});
}

void BaseListView::Controller::SetFocus(int index, FocusJump jump) {
    if (listView_.IsActiveAndEnabled()) DoSetFocus(index, std::move(jump));
}

void BaseListView::Controller::Rebind() {
    CheckValidate();
    UpdatePaddingDynamically();
    // The padding is set before the reload, and the hooks run after it because they may scroll, as
    // the cover flow list does to its selected item.
    Scroller()->Reload(OnResetPosition());
    OnResetViewData();
    listView_.OnResetViewDataOverride();
}

float BaseListView::Controller::TemplateLength() const {
    return listView_.cellViewPrefab->Prototype().GetRectTransform().Size()[Engine::Index(Scroller()->direction)];
}

bool BaseListView::Controller::IsShortCrossSection() const {
    return IsCrossSectional() && GetViewDataCount() < GetStride() * GetCrossSectionalStride();
}

int BaseListView::Controller::FullCellCount() const {
    // A partly filled cell counts: 7 records with a stride of 3 need 3 cells.
    return Engine::CeilToInt(static_cast<float>(GetViewDataCount()) / static_cast<float>(std::max(1, GetStride())));
}

}  // namespace Program::View::Common
