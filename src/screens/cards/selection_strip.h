#pragma once

#include "views/lists/base_list_view.h"

namespace Program::View::Common {

/// A row of small buttons, one for each card of a page, which keeps the selected one in view.
class SelectionStrip : public BaseListView {
public:
    // Set by the scene.
    /// The buttons, the selected one included, that a move brings into view at that end.
    int startCellEmptySpaceOffset = 2, endCellEmptySpaceOffset = 2;

protected:
    /// Moves over `animTime` seconds, unless the button is in view or there is none. `size` is a button's width.
    void BringIntoView(int index, float size, float animTime);
};

/// Hangs a highlight under `parent`, on its pivot, upright and unscaled.
void SeatOn(Engine::Node& highlight, Engine::Node& parent);

}  // namespace Program::View::Common
