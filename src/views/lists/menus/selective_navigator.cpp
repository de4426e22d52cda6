#include "views/lists/menus/selective_navigator.h"

#include <algorithm>

#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/rect_box.h"
#include "views/base/elements.h"

namespace Program::View::Common {

Ref<IndexableComponent> SelectiveNavigator::GetElement(int index) const {
    return index < count_ ? Elements::At(elements, index) : nullptr;
}

void SelectiveNavigator::SetIndex(int index) {
    index_ = std::clamp(index, 0, std::max(0, count_ - 1));
    for (int dot = 0; dot < count_; ++dot) elements[dot]->SetIndex(dot == index_ ? 1 : 0);
}

void SelectiveNavigator::Reset(int count, int startIndex) {
    count_ = std::clamp(count, 0, Capacity());

    rectBox->SetElemStateAll(false);
    rectBox->SetElemStateRange(0, count_, true);
    UpdateAlignment();
    SetIndex(startIndex);
}

}  // namespace Program::View::Common
