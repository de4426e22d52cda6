/*
 * Shrinks a cell the further it lies from the middle of the viewport. The controller's UpdateView
 * has JoinList copy the list's settings, and from then on LateEachFrame measures the offset and
 * passes a length to Resize when the scroll or the cell has moved. Before that first fill there is
 * no scroller, and the late update does nothing.
 */
#include "views/lists/cover_flow/base_cover_flow_cell_view.h"

#include <cmath>

#include "platform/engine/layout/layout.h"
#include "views/lists/cover_flow/base_cover_flow_list_view.h"
#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Common {

void BaseCoverFlowCellView::SetScaleFollowers(float scale) {
    for (const Ref<Engine::RectTransform>& follower : scaleFollowers) {
        if (follower) follower->SetLocalScale({scale, scale, 0});
    }
}

void BaseCoverFlowCellView::LateEachFrame() {
    if (!scroller_ || baseSize_ <= 0) return;

    // A vertical list's positions grow downwards.
    const Engine::Vec2 anchored = GetRectTransform().AnchoredPosition();
    const Place place{scroller_->Position(),
                      scroller_->direction == Engine::Axis::Horizontal ? anchored.x : -anchored.y};
    // UpdateSize empties lastPlace_, which equals no place, so the size is then worked out even at
    // rest.
    if (place == lastPlace_) return;

    lastPlace_ = place;
    position_ = place.cell - (place.scroll + scroller_->ViewLength() * 0.5f);
    // With a base size of 300, a down scale of 0.5 and a linear curve, a cell 150 off gets 300 -
    // 150 * 0.5 = 225.
    distance_ =
        Engine::Lerp(0.0f, baseSize_, interpolator_.Interpolate(Engine::Clamp01(std::abs(position_) / baseSize_)));
    Resize(baseSize_ - distance_ * downScale_);
}

void BaseCoverFlowCellView::JoinList() {
    // The settings are copied once; later changes to the list's fields don't reach this cell.
    if (scroller_) return;

    const Ref<BaseCoverFlowListView> list = ToListView<BaseCoverFlowListView>();
    if (!list) return;

    scroller_ = list->scroller.As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();
    interpolator_ = list->interpolator;
    baseSize_ = list->baseSize;
    downScale_ = list->downScale;
    applySize_ = list->applySize;
    applyScale_ = list->applyScale;
}

void BaseCoverFlowCellView::Resize(float size) {
    const int axis = Engine::Index(scroller_->direction);

    if (applySize_) {
        Engine::Vec2 extent = GetRectTransform().Size();
        extent[axis] = size;
        GetRectTransform().SetSize(extent);
    }
    if (applyScale_) SetScaleFollowers(size / baseSize_);
    if (layoutElement) layoutElement->minimum[axis] = size;
}

}  // namespace Program::View::Common
