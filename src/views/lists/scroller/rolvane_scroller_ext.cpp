#include "views/lists/scroller/rolvane_scroller_ext.h"

#include "platform/engine/scene/node.h"

namespace RolvaneUI::RolvaneScroller::Ext {

void RolvaneScrollerExt::SetPaddingByDirection(const Engine::Padding& rectOffset) {
    if (direction == Engine::Axis::Vertical) {
        SetPadding({padding.left, padding.right, rectOffset.top, rectOffset.bottom});
    } else {
        SetPadding({rectOffset.left, rectOffset.right, padding.top, padding.bottom});
    }
}

void RolvaneScrollerExt::Adopt(Engine::ListCell& cell) {
    cell.GetNode().SetParent(Container().GetNode());
    cell.GetTransform().SetLocalPosition({});
    cell.GetTransform().SetLocalRotation({});
}

}  // namespace RolvaneUI::RolvaneScroller::Ext
