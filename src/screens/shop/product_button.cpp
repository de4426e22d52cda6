/*
 * Drives the shop's product buttons: their looks, their prices, and the slot that switches between
 * a basic and an in-app one. The enabled look lives in the color components' indices, apart from
 * whether the button takes clicks. A slot remembers its chosen button in view_, and its click
 * handler passes that one to the owner.
 */
#include "screens/shop/product_button.h"

#include <algorithm>

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Shop {

bool ProductButton::Interactable() const {
    return button->Interactable();
}

void ProductButton::SetInteractable(bool interactable) {
    button->SetInteractable(interactable);
}

Shared<Engine::Sprite> ProductButton::Image() const {
    return image->GetSprite();
}

void ProductButton::SetImage(Shared<Engine::Sprite> sprite) {
    image->SetSprite(std::move(sprite));
}

void ProductButton::SetEnabledLook(bool enabled) {
    nameColor->SetIndex(enabled ? 1 : 0);
}

bool ProductButton::Enabled() const {
    // Reads the look back, not the button's interactable state; a caller that wants both changed
    // has to set both.
    return nameColor->Index() == 1;
}

void PricedProductButton::SetEnabledLook(bool enabled) {
    ProductButton::SetEnabledLook(enabled);
    priceColor->SetIndex(enabled ? 1 : 0);
}

bool PricedProductButton::Enabled() const {
    return priceColor->Index() == 1;
}

void BasicProductButton::SetPrice(uint32_t value) {
    // With the default maximum of 9999, a value of 12000 is both stored and shown as 9999.
    priceValue_ = std::min(value, priceMaximumValue);
    Elements::SetText(price, Ext::String::StringExtension::ToCommaSeparatedStringUI(priceValue_));
}

void BasicProductButton::SetPriceStr(std::string_view value) {
    priceValue_ = 0;
    Elements::SetText(price, value);
}

void ProductButtonSlot::WhenCreated() {
    // One handler serves both buttons, since it goes by view_ and not by the sender.
    for (const Ref<ProductButton>& product : {Ref<ProductButton>(basic), Ref<ProductButton>(iap)}) {
        if (product && product->button) product->button->clicked.Add({this, &ProductButtonSlot::OnClickProductButton});
    }
}

void ProductButtonSlot::SetState(State state) {
    state_ = state;
    // None matches neither line, so after Basic and then None the view is still basic while both
    // buttons are hidden. Choosing a state whose button is missing makes the view null.
    if (state == State::Basic) view_ = basic;
    if (state == State::InAppPurchase) view_ = iap;

    if (basic) basic->SetVisible(state == State::Basic);
    if (iap) iap->SetVisible(state == State::InAppPurchase);
}

void ProductButtonSlot::OnClickProductButton() {
    if (view_) onClick(*view_);
}

std::string ProductButtonSlot::ToString() const {
    return Engine::Format("{{BASE:{0}, VIEW:{1}}}", ManagedUIComponent::ToString(), view_ ? view_->ToString() : "");
}

}  // namespace Program::View::Content::Shop
