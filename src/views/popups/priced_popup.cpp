/*
 * Dresses a notice with a price. OnBuild lets the base notice build first, then picks the
 * background, the place of the OK text and the type's variant, and last writes the price.
 */
#include "views/popups/priced_popup.h"

#include "foundation/text/grouped_numbers.h"
#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Pop {

void PricedPopup::SetBackground(int index) {
    if (indexableBackground) indexableBackground->SetIndex(index);
}

void PricedPopup::SetPosition(int index) {
    if (indexableOkTextPosition) indexableOkTextPosition->SetIndex(index);
}

void PricedPopup::SetType(Type type) {
    type_ = type;
    // The enum's value is the index itself, Basic 0 and Iap 1, so reordering Type would switch the
    // scene's variants.
    Ext::Quelt3D::IndexableComponent::SetIndexIterate(indexableTypes, static_cast<int>(type));
}

void PricedPopup::SetCurrencyText(std::string_view text) {
    Elements::SetText(currencyText, text);
}

void PricedPopup::SetPriceString(std::string_view text) {
    Elements::SetText(priceString, text);
}

void PricedPopup::OnBuild() {
    NoticePopup::OnBuild();

    const Shared<Params> p = GetParam<Params>();
    SetBackground(p->background);
    // Visibility is read at build time: a label hidden since the opening gives 0, and so does a
    // missing one.
    SetPosition(iconLabel && iconLabel->IsVisibled() ? 1 : 0);
    SetType(p->type);

    if (p->type == Type::Iap) {
        SetCurrencyText(p->currency);
        SetPriceString(p->priceStr);
    } else if (p->type == Type::Basic && iconLabel) {
        iconLabel->SetIcon(p->iconType);
        iconLabel->SetText(Ext::String::StringExtension::ToCommaSeparatedStringI(p->price));
    }
}

}  // namespace Program::View::Pop
