#pragma once

#include "platform/engine/controls/list_scroller.h"

namespace RolvaneUI::RolvaneScroller::Ext {

/// Tells where a cell lies against the viewport. The lower bound is the viewport's leading edge.
class RolvaneScrollVisible {
public:
    enum class State {
        Unknown,
        Included,
        IntersectedLowerBound,
        OutOfLowerBound,
        IntersectedUpperBound,
        OutOfUpperBound
    };

    /// As a cell size: ask the scroller's source.
    static constexpr float SIZE_FROM_SOURCE = -1;

    /// The two offsets narrow the viewport at its ends. The cell is taken as centred on its leading edge, so a
    /// `centerOffset` of minus half its size tests its real extent. Unknown without a scroller or such a cell.
    static State Check(const Engine::Ref<Engine::ListScroller>& scroller, int dataIndex,
                       float cellSize = SIZE_FROM_SOURCE, float startOffset = 0, float endOffset = 0,
                       float centerOffset = 0);
};

}  // namespace RolvaneUI::RolvaneScroller::Ext
