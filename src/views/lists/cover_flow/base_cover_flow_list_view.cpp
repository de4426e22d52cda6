/*
 * Brings the list to rest with one item in focus. A drag clears isSnapping_; the scroller's moves
 * then go through Snap to OnSnap, which waits for the release and a low speed, picks the item at
 * the watched point and hands it to ToScroll. The flag stays set until the next drag, so the
 * jump's own moves don't start another snap.
 */
#include "views/lists/cover_flow/base_cover_flow_list_view.h"

#include <cmath>
#include <utility>

#include "toolkit/animation/snap_tweener.h"

namespace Program::View::Common {

namespace {

constexpr float SNAP_SECONDS = 0.3f;

}  // namespace

void BaseCoverFlowListView::ToScroll(int index, bool anim, bool outOfFocus, bool detectFocus, bool onFocused) {
    isSnapping_ = true;
    // The item being left is reported before selectedIndex_ is overwritten.
    if (outOfFocus) OnOutOfFocusedOverride(selectedIndex_);
    if (detectFocus) OnDetectNextFocusOverride(index);
    selectedIndex_ = index;

    const auto arrive = onFocused ? &BaseCoverFlowListView::Focus : &BaseCoverFlowListView::FocusSilently;
    SetFocusAt(index, {.scrollerOffset = SnapPlaceOf(index),
                       .cellOffset = snapTweener->CellOffset(),
                       .animTime = anim ? SNAP_SECONDS : 0,
                       .useJumpData = false,
                       .jumpComplete = {this, arrive},
                       .tweenType = Engine::JumpCurve::OutQuart});
}

void BaseCoverFlowListView::OnResetViewDataOverride() {
    ToScroll(selectedIndex_, /*anim=*/false, /*outOfFocus=*/false, /*detectFocus=*/false, /*onFocused=*/true);
}

void BaseCoverFlowListView::WhenCreated() {
    BaseListView::WhenCreated();

    snapTweener->RegistStartDragListener({this, &BaseCoverFlowListView::OnStartDrag});
    snapTweener->RegistEndDragListener({this, &BaseCoverFlowListView::OnEndDrag});
    scroller->scrolled = {this, &BaseCoverFlowListView::Snap};
}

void BaseCoverFlowListView::OnStartDrag() {
    isSnapping_ = false;
    StopJumpScrolling();
    // A pending spring-back focus is dropped too, or it would report an arrival in the middle of
    // the new drag.
    std::exchange(exceptJumpTask_, {}).Stop();
}

void BaseCoverFlowListView::OnEndDrag() {
    StartTask(SnapOnceSlow());
}

void BaseCoverFlowListView::Snap() {
    if (isSnapping_) return;

    // While the list is pressed, the first move takes the focus away, and the exchange keeps later
    // moves from reporting it again.
    if (!snapTweener->IsPressed()) {
        OnSnap();
    } else if (std::exchange(isAnyFocused_, false)) {
        OnOutOfFocusedOverride(selectedIndex_);
    }
}

void BaseCoverFlowListView::OnSnap() {
    const int count = scroller->CellCount();
    if (isSnapping_ || count == 0 || std::abs(scroller->Velocity()) > snapTweener->SnapThresholdDistance()) return;

    isSnapping_ = true;
    scroller->SetVelocity(0);

    // Before the list's start no jump is made: item 0 is chosen, and its focus is reported after a
    // fixed wait instead of by a jump's completion.
    if (scroller->Position() < 0) {
        selectedIndex_ = 0;
        OnDetectNextFocusOverride(0);
        exceptJumpTask_ = StartTask(FocusAfterSpringBack());
        return;
    }

    const float watched =
        scroller->Position() + scroller->ViewLength() * Engine::Clamp01(snapTweener->SnapWatchOffset());
    selectedIndex_ = scroller->CellIndexAt(watched) % count;
    ToScroll(selectedIndex_, /*anim=*/true, /*outOfFocus=*/false, /*detectFocus=*/true, /*onFocused=*/true);
}

/// A tap halts a gliding list without moving it, so waiting for the next move alone could leave it between items.
Engine::Routine BaseCoverFlowListView::SnapOnceSlow() {
    // Tries at once, then once a frame, until a snap begins, the list is pressed again or it has
    // no cells.
    do {
        OnSnap();
        co_yield Engine::NextFrame{};
    } while (!isSnapping_ && !snapTweener->IsPressed() && scroller->CellCount() > 0);
}

float BaseCoverFlowListView::SnapPlaceOf(int index) {
    const float view = scroller->ViewLength();
    const int last = scroller->CellCount() - 1;

    // With a view of 1000, a spacing of 20 and a scroll offset of 0.5, the first of several items
    // gets 980 * 0.5 / 1000 = 0.49 and an inner one, with spacing on both sides, 0.48.
    float room = view - scroller->spacing;
    if (index > 0 && index < last) room -= scroller->spacing;
    if (index == last) room -= lastPaddingExtra;
    return view > 0 ? room * snapTweener->ScrollOffset() / view : 0;
}

void BaseCoverFlowListView::Focus() {
    isAnyFocused_ = true;
    OnJumpCompleteOverride(selectedIndex_);
}

Engine::Routine BaseCoverFlowListView::FocusAfterSpringBack() {
    co_yield Engine::Seconds{SNAP_SECONDS};
    Focus();
}

}  // namespace Program::View::Common
