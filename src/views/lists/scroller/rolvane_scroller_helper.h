#pragma once

#include "platform/engine/controls/list_scroller.h"

namespace RolvaneUI::RolvaneScroller::Ext {

/// Lengths along the scroll direction; 0 without a scroller.
class RolvaneScrollerHelper {
public:
    static float GetContainerSize(const Engine::Ref<Engine::ListScroller>& scroller);
    /// How far the list can move.
    static float GetScrollSize(const Engine::Ref<Engine::ListScroller>& scroller);
};

}  // namespace RolvaneUI::RolvaneScroller::Ext
