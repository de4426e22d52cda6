#include "views/lists/paging/base_page_scroller.h"

#include <algorithm>
#include <utility>

#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/layout/layout_group.h"
#include "platform/engine/scene/time.h"
#include "toolkit/input/drag_snap.h"
#include "views/lists/paging/page_turn.h"

namespace Program::View::Common {

void BasePageScroller::SetInteractable(bool value) {
    interactable = value;
    if (scrollRect) scrollRect->SetEnabled(value);
    if (pageDragSnap) pageDragSnap->SetEnabled(value);
}

Engine::RectTransform& BasePageScroller::GetContent() const {
    return *scrollRect->content;
}

void BasePageScroller::ToScroll(int index, int dir) {
    StopScroll();

    index = std::clamp(index, 0, std::max(0, PageCount() - 1));
    nextPageIndex_ = index;
    isScrolling_ = true;

    try {
        BeginScroll(index, dir);
        const Engine::Task tween =
            JumpToPageIndex(index, useAnimation, tweenTime, cellOffset, {this, &BasePageScroller::EndScroll});
        if (tween) scrollAnimate_ = tween;
        if (useUpdateVisible) holder->UpdateVisibleStates();
    } catch (...) {
        isScrolling_ = false;
        throw;
    }
}

void BasePageScroller::BeginScroll(int index, int dir) {
    keepToScrollIndex_ = index;
    onBeginToScroll(index, dir);
    if (dir != 0 && !IsSelected(index)) OnChangedPageOverride(index, dir);
}

void BasePageScroller::EndScroll() {
    const int reached = std::exchange(keepToScrollIndex_, -1);
    isScrolling_ = false;
    scrollAnimate_ = {};
    if (reached >= 0) onEndToScroll(reached);
}

Engine::Task BasePageScroller::JumpToPageIndex(int index, bool animation, float time, float offset,
                                               Action doneCallback) {
    prevPageIndex_ = nextPageIndex_ = -1;
    SetSelectedIndex(index);

    const float end = -GetPositionByPageIndex(index, offset);
    if (animation && time > 0 && GetNode().IsActiveInTree()) {
        return StartTask(Tween(ContentPosition(), end, time, std::move(doneCallback)));
    }

    SetContentPosition(end);
    doneCallback();
    return {};
}

int BasePageScroller::GetIndexByCurrentPosition() const {
    return NearestPage(-ContentPosition(), pageDragSnap->ItemSize());
}

float BasePageScroller::GetPositionByPageIndex(int index, float offset) const {
    return pageDragSnap->ItemSize() * index - pageDragSnap->ItemSize() * offset;
}

float BasePageScroller::GetTweeningPosition(float start, float end, float t) const {
    return Engine::Lerp(start, end, tweenProperties.Interpolate(t));
}

float BasePageScroller::ContentSize() const {
    return GetContent().Size()[AxisIndex()];
}

float BasePageScroller::ScrollSize() const {
    return ContentSize() - GetRectTransform().Size()[AxisIndex()];
}

void BasePageScroller::ResetContentSize() {
    float total = 0;
    ForLoopAction<BasePageElement>([&](int, const BasePageElement& page) {
        total += page.GetRectTransform().SizeDelta()[AxisIndex()];
        return false;
    });
    if (holder && holder->layoutGroup) {
        total += holder->layoutGroup->padding.Total(IsHorizontal() ? Engine::Axis::Horizontal : Engine::Axis::Vertical);
    }

    Engine::RectTransform& content = GetContent();
    Engine::Vec2 size = content.Size();
    size[AxisIndex()] = total;

    const Engine::Vec2 leftMiddle{0, 0.5f};
    content.SetAnchors(leftMiddle, leftMiddle);
    content.SetPivot(leftMiddle);
    content.SetAnchoredPosition({});
    content.SetSizeDelta(size);

    if (holder) holder->UpdateAlignment();
}

void BasePageScroller::WhenCreated() {
    BaseView::WhenCreated();

    pageDragSnap->RegistStartDragListener({this, &BasePageScroller::OnStartDrag});
    pageDragSnap->RegistDraggingListener({this, &BasePageScroller::OnDragging});
    pageDragSnap->RegistEndDragListener({this, &BasePageScroller::OnEndDrag});
    SetInteractable(interactable);
}

void BasePageScroller::WhenDisabled() {
    StopScroll();
}

float BasePageScroller::PositionOn(int axis) const {
    return GetContent().AnchoredPosition()[axis];
}

void BasePageScroller::SetPositionOn(int axis, float position) {
    Engine::Vec2 anchored = GetContent().AnchoredPosition();
    anchored[axis] = position;
    GetContent().SetAnchoredPosition(anchored);
}

void BasePageScroller::OnStartDrag() {
    prevPageIndex_ = GetIndexByCurrentPosition();
    onStartDragListener();
}

void BasePageScroller::OnEndDrag(int dir) {
    onEndDragListener();
    ToScroll(PageAfterDrag(prevPageIndex_, GetIndexByCurrentPosition(), dir), dir);
}

void BasePageScroller::StopScroll() {
    if (!scrollAnimate_) return;

    scrollAnimate_.Stop();
    EndScroll();
}

Engine::Routine BasePageScroller::Tween(float start, float end, float time, Action doneCallback) {
    for (float elapsed = 0; elapsed < time;) {
        SetContentPosition(GetTweeningPosition(start, end, elapsed / time));
        elapsed += Engine::Time::UnscaledDelta();
        scrollRect->Stop();
        co_yield Engine::NextFrame{};
    }

    scrollRect->Stop();
    SetContentPosition(end);
    doneCallback();
}

}  // namespace Program::View::Common
