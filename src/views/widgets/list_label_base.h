#pragma once

#include <vector>

#include "toolkit/layout/rect_box.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A row of items, each of which can be left out.
template <class ItemType>
class ListLabelBase : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;
    std::vector<Ref<ItemType>> itemList;  ///< In the order of the box's elements.

    int Count() const { return static_cast<int>(itemList.size()); }
    /// None outside the items.
    Ref<ItemType> Item(int index) const { return Elements::At(itemList, index); }

    /// Shows at the next alignment, where a hidden item takes no room.
    void SetVisibleAtIndex(int index, bool visible) {
        if (rectBox) rectBox->SetElemState(index, visible);
    }

    void UpdateAliment() { Realign(rectBox); }
};

}  // namespace Program::View::Common
