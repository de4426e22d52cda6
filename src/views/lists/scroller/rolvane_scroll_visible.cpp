#include "views/lists/scroller/rolvane_scroll_visible.h"

namespace RolvaneUI::RolvaneScroller::Ext {

RolvaneScrollVisible::State RolvaneScrollVisible::Check(const Engine::Ref<Engine::ListScroller>& scroller,
                                                        int dataIndex, float cellSize, float startOffset,
                                                        float endOffset, float centerOffset) {
    if (!scroller || dataIndex < 0 || dataIndex >= scroller->CellCount()) return State::Unknown;
    if (cellSize == SIZE_FROM_SOURCE) cellSize = scroller->Source()->GetCellViewSize(*scroller, dataIndex);

    const double begin = scroller->PositionOf(dataIndex);
    const double cellStart = begin - cellSize * 0.5;
    const double cellEnd = begin + cellSize * 0.5;

    const double origin = static_cast<double>(scroller->Position()) + centerOffset;
    const double low = origin + startOffset;
    const double high = origin + scroller->ViewLength() - endOffset;

    if (cellEnd <= low) return State::OutOfLowerBound;
    if (cellStart >= high) return State::OutOfUpperBound;
    if (cellStart < low) return State::IntersectedLowerBound;
    return cellEnd > high ? State::IntersectedUpperBound : State::Included;
}

}  // namespace RolvaneUI::RolvaneScroller::Ext
