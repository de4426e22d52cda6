#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A row of page dots, one of them lit.
class SelectiveNavigator : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<RectBox> rectBox;
    std::vector<Ref<IndexableComponent>> elements;  ///< In the box's order; look 1 is lit.

    void UpdateAlignment() { Realign(rectBox); }

    int Capacity() const { return static_cast<int>(elements.size()); }
    /// The dots in use.
    int Count() const { return count_; }
    /// None outside them.
    Ref<IndexableComponent> GetElement(int index) const;

    int Index() const { return index_; }
    /// Clamped to the dots in use.
    void SetIndex(int index);

    /// Shows `count` dots, or as many as there are.
    void Reset(int count, int startIndex = 0);

private:
    int count_ = 0;
    int index_ = 0;
};

}  // namespace Program::View::Common
