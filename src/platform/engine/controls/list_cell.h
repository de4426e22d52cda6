#pragma once

#include <string>

#include "platform/engine/scene/component.h"

namespace Engine {

class ListScroller;

/// The root component of one cell of a ListScroller. It is refilled and reused as the list moves.
class ListCell : public Component {
public:
    /// Cells of one identifier stand in for each other. By default the name that the cell was built under.
    std::string identifier;

    // Set by the scroller once its source has handed the cell over.
    int cellIndex = 0;  ///< Among the scroller's places, the copies of a loop included.
    int dataIndex = 0;
    bool active = false;  ///< In view, and not waiting to be reused.

    /// The scroller asks the cell to read its data again.
    virtual void RefreshCellView() {}

protected:
    void WhenBuilt() override {
        if (identifier.empty()) identifier = Name();
    }
};

/// Tells a ListScroller what to show.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int GetNumberOfCells(ListScroller& scroller) = 0;
    /// The cell's length along the scroll direction.
    virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
    /// A filled cell, as a rule from ListScroller::TakeCell.
    virtual Ref<ListCell> GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace Engine
