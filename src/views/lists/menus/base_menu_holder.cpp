/*
 * Looks up tabs by index and copies out runs of them, cutting ranges to the tabs there are.
 */
#include "views/lists/menus/base_menu_holder.h"

#include <algorithm>

#include "toolkit/layout/rect_box.h"
#include "views/base/elements.h"

namespace Program::View::Common {

void BaseMenuHolder::SetAutoAlignment(bool value) {
    if (rectBox) rectBox->SetAutoAlignment(value);
}

Ref<BaseContentsElement> BaseMenuHolder::Item(int index) const {
    return Elements::At(menuElements, index);
}

std::optional<BaseMenuHolder::Menus> BaseMenuHolder::GetMenuRange(int startIndex, int count) const {
    if (startIndex < 0) return {};

    // With 5 tabs, start 3 and count 4 give the last two; start 9 gives an empty list.
    const int start = std::min(startIndex, MenuCount());
    const auto first = menuElements.begin() + start;
    return Menus(first, first + std::clamp(count, 0, MenuCount() - start));
}

}  // namespace Program::View::Common
