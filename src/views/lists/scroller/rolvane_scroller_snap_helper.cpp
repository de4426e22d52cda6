#include "views/lists/scroller/rolvane_scroller_snap_helper.h"

#include <utility>

#include "platform/engine/scene/node.h"
#include "platform/runtime/log.h"

namespace Ext::RolvaneScroller {

const Engine::Ref<Engine::ListScroller>& RolvaneScrollerSnapHelper::Scroller() {
    FindScroller();
    return scroller;
}

void RolvaneScrollerSnapHelper::FindScroller() {
    if (!scroller) scroller = GetNode().GetInParents<Engine::ListScroller>();
}

void RolvaneScrollerSnapHelper::Restore() {
    if (!std::exchange(restoreSnapping_, false) || !scroller) return;

    scroller->snapping = true;
    Engine::Log::Info("GREAT JOB");
}

void RolvaneScrollerSnapHelper::WhenDragBegins(const Engine::PointerEvent&) {
    isPressed_ = true;
    Engine::Log::Info("#1" + Name());
    if (!scroller || !scroller->snapping) return;

    Engine::Log::Info("GOOD");
    scroller->snapping = false;
    restoreSnapping_ = true;
}

void RolvaneScrollerSnapHelper::WhenDragEnds(const Engine::PointerEvent&) {
    isPressed_ = false;
    Engine::Log::Info("#2" + Name());
    Restore();
}

}  // namespace Ext::RolvaneScroller
