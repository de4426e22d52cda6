/*
 * Adds a clock text with a frame and a look to an icon label. The look is kept by a list of
 * components: setting it hands over the whole list, and reading it asks the first, which stands
 * for the rest.
 */
#include "views/widgets/clocked_icon_label.h"

#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Common {

std::string ClockedIconLabel::Clock() const {
    return Elements::TextOf(clock);
}

void ClockedIconLabel::SetClock(std::string_view value) {
    if (clockBase) clockBase->SetVisible(!value.empty());
    Elements::SetText(clock, value);
}

int ClockedIconLabel::ClockStatus() const {
    const Ref<IndexableComponent> first = Elements::At(clockStatus, 0);
    return first ? first->Index() : 0;
}

void ClockedIconLabel::SetClockStatus(int index) {
    IndexableComponent::SetIndexIterate(clockStatus, index);
}

}  // namespace Program::View::Common
