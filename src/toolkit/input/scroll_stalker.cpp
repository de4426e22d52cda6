/*
 * Copies a scroll view's normalised position to a thumb late in each frame, touching the
 * transforms and nodes only when the value differs from the one last applied. Refresh empties
 * those remembered values, which is needed for a change of the end points to show without a
 * scroll.
 */
#include "toolkit/input/scroll_stalker.h"

#include "platform/engine/controls/scroll_view.h"

namespace Ext::Quelt3D::UI {

bool ScrollStalker::Scrollable() const {
    if (!scrollRect || !scrollRect->viewport || !scrollRect->content) return false;

    const int axis = Engine::Index(FollowedAxis());
    return scrollRect->viewport->Size()[axis] < scrollRect->content->Size()[axis];
}

float ScrollStalker::NormalizedPosition() const {
    return scrollRect ? scrollRect->NormalizedPosition(FollowedAxis()) : 0;
}

void ScrollStalker::SetNormalizedPosition(float position) {
    if (scrollRect) scrollRect->SetNormalizedPosition(FollowedAxis(), position);
}

void ScrollStalker::Refresh(bool update) {
    lastScrollable_.reset();
    lastPosition_.reset();
    if (update) LateEachFrame();
}

void ScrollStalker::LateEachFrame() {
    if (!scrollRect || !thumb) return;
    if (autoHide) ShowBar(Scrollable());

    const float position = NormalizedPosition();
    // An empty optional equals no float, so the first pass after Refresh is applied.
    if (position == lastPosition_) return;

    lastPosition_ = position;
    // From (0, 0) to (0, 200), position 0.25 puts the thumb at (0, 50).
    thumb->SetAnchoredPosition(Engine::Lerp(from, to, position));
}

void ScrollStalker::ShowBar(bool scrollable) {
    if (scrollable == lastScrollable_) return;

    lastScrollable_ = scrollable;
    if (bar) bar->GetNode().SetActive(scrollable);
    thumb->GetNode().SetActive(scrollable);
}

}  // namespace Ext::Quelt3D::UI
