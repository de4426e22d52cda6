/*
 * Passes the index straight through to the button's components, so the look is kept there and the
 * button stores no index of its own.
 */
#include "views/widgets/indexable_button.h"

#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Common {

int IndexableButton::Index() const {
    return IndexableComponent::GetIndexIterate(components);
}

void IndexableButton::SetIndex(int index) {
    IndexableComponent::SetIndexIterate(components, index);
}

void IndexableButton::SetExtraText(std::string_view value) {
    Elements::SetText(extraText, value);
}

}  // namespace Program::View::Common
