/*
 * Lays out a price in one of two ways, chosen by the purchase type. Both write to the same icon
 * label, and each sets the visibility of the icon and the currency anew, so a label can be reused
 * for the other type without keeping its elements.
 */
#include "screens/labels/purchase_label.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"
#include "views/base/elements.h"

namespace Program::View::Common {

using Ext::String::StringExtension::ToCommaSeparatedStringI;

std::string PurchaseLabel::Data::ToString() const {
    return Engine::Format("{0}\n{1}\n{2}\n{3}\n", purchaseType, priceType, currency, ToCommaSeparatedStringI(price));
}

void PurchaseLabel::SetLabel(const Data& data) {
    if (data.purchaseType == PurchaseType::Iap) SetIap(data.currency, data.price, data.hasItem);
    if (data.purchaseType == PurchaseType::Basic) SetBasic(data.priceType, data.price, data.hasItem);
}

void PurchaseLabel::SetBasic(PriceType priceType, int32_t price, bool hasItem) {
    SetCurrencyVisible(false);
    // For a held item the price carries the quantity, so no price icon stands beside it.
    iconImage->SetEnabled(!hasItem);
    // The enum's value picks the icon, as Gold picks 1, so the order of PriceType has to match the
    // icons.
    iconLabel->SetIcon(static_cast<int>(priceType));
    iconLabel->SetText(ToCommaSeparatedStringI(price));
}

void PurchaseLabel::SetIap(std::string_view currencyText, int32_t price, bool hasItem) {
    SetCurrencyVisible(!hasItem);
    SetCurrency(currencyText);
    // Brings back an icon that SetBasic may have hidden for a held item.
    iconImage->SetEnabled(true);
    iconLabel->SetText(ToCommaSeparatedStringI(price));
}

bool PurchaseLabel::CurrencyVisible() const {
    return currencyStatus && currencyStatus->IsVisibled();
}

void PurchaseLabel::SetCurrencyVisible(bool visible) {
    if (currencyStatus) currencyStatus->SetVisible(visible);
}

std::string PurchaseLabel::Currency() const {
    return Elements::TextOf(currency);
}

void PurchaseLabel::SetCurrency(std::string_view value) {
    Elements::SetText(currency, value);
}

}  // namespace Program::View::Common
