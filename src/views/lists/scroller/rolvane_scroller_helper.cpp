#include "views/lists/scroller/rolvane_scroller_helper.h"

#include "platform/engine/scene/transform.h"

namespace RolvaneUI::RolvaneScroller::Ext {

float RolvaneScrollerHelper::GetContainerSize(const Engine::Ref<Engine::ListScroller>& scroller) {
    return scroller ? scroller->Container().Size()[Engine::Index(scroller->direction)] : 0;
}

float RolvaneScrollerHelper::GetScrollSize(const Engine::Ref<Engine::ListScroller>& scroller) {
    return scroller ? scroller->ScrollLength() : 0;
}

}  // namespace RolvaneUI::RolvaneScroller::Ext
