/*
 * Puts benefits on labels, choosing an emblem or a look by using the enum's value as an index, so
 * the order of the scene's components must match the enums.
 */
#include "screens/shop/benefit_labels.h"

namespace Program::View::Content::Shop {

using Common::IndexableComponent;

void BenefitsLabel::SetLabel(Type type, std::string_view words) {
    IndexableComponent::SetIndexIterate(benefitTypes, static_cast<int>(type));
    SetText(words);
}

void BenefitsLabel::SetLabel(const Shared<Data>& data) {
    const Data shown = data ? *data : Data();
    SetLabel(shown.type, shown.text);
}

void BenefitsLabel::ShowRows(std::span<const Ref<BenefitsLabel>> labels, const Datas& rows) {
    for (size_t i = 0; i < labels.size(); ++i) {
        // With 3 labels and 2 rows the third gets null, which resets it to the default type
        // without words before it is hidden. Rows beyond the labels are dropped.
        labels[i]->SetLabel(i < rows.size() ? rows[i] : nullptr);
        labels[i]->SetVisible(i < rows.size());
    }
}

void Subscribe::BenefitDescriptionLabel::SetState(State state) {
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

}  // namespace Program::View::Content::Shop
