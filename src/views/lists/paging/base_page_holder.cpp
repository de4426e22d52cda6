#include "views/lists/paging/base_page_holder.h"

#include "platform/engine/layout/layout.h"
#include "views/base/elements.h"

namespace Program::View::Common {

void BasePageElement::SetLayoutMinSize(Engine::Vec2 size) {
    if (layoutElem) layoutElem->minimum = size;
}

Ref<BasePageElement> BasePageHolder::Item(int index) const {
    return Elements::At(pages, index);
}

void BasePageHolder::UpdateVisibleStates(std::optional<int> specificIndex) {
    if (updateVisibleRange <= 0) return;

    const int centre = specificIndex.value_or(selectedIndex_);
    const int from = Engine::Clamp(centre - updateVisibleRange, 0, PageCount() - 1);
    const int to = Engine::Clamp(centre + updateVisibleRange, 0, PageCount() - 1);

    for (int index = 0; index < PageCount(); ++index) {
        if (pages[index]) pages[index]->SetVisible(index >= from && index <= to);
    }
}

}  // namespace Program::View::Common
