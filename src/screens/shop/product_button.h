#pragma once

#include <cstdint>
#include <string>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Shop {

/// One product of the shop's grid.
class ProductButton : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Image> image;
    Ref<Engine::Text> productName;
    Ref<Common::IndexableComponent> nameColor;  ///< 0 disabled, 1 enabled.

    const Ref<Engine::Button>& Button() const { return button; }
    bool Interactable() const;
    void SetInteractable(bool interactable);

    Shared<Engine::Sprite> Image() const;
    void SetImage(Shared<Engine::Sprite> sprite);
    std::string ProductName() const { return Elements::TextOf(productName); }
    void SetProductName(std::string_view value) { Elements::SetText(productName, value); }

    /// The look alone.
    virtual void SetEnabledLook(bool enabled);
    virtual bool Enabled() const;
};

/// A product with a price, which dims along with its name.
class PricedProductButton : public ProductButton {
public:
    // Set by the scene.
    Ref<Engine::Text> price;
    Ref<Common::IndexableComponent> priceColor;

    void SetEnabledLook(bool enabled) override;
    bool Enabled() const override;
};

/// Paid in a currency of the game, or free.
class BasicProductButton : public PricedProductButton {
public:
    // Set by the scene.
    uint32_t priceMaximumValue = 9999;

    /// No more than the maximum; 0 while a text stands in its place.
    uint32_t Price() const { return priceValue_; }
    void SetPrice(uint32_t value);
    uint32_t PriceMaximumValue() const { return priceMaximumValue; }
    void SetPriceMaximumValue(uint32_t value) { priceMaximumValue = value; }

    std::string PriceStr() const { return Elements::TextOf(price); }
    void SetPriceStr(std::string_view value);

private:
    uint32_t priceValue_ = 0;
};

/// Paid through the phone's store.
class InAppProductButton : public PricedProductButton {
public:
    // Set by the scene.
    Ref<Engine::Text> currency;

    std::string Currency() const { return Elements::TextOf(currency); }
    void SetCurrency(std::string_view value) { Elements::SetText(currency, value); }
    std::string PriceString() const { return Elements::TextOf(price); }
    void SetPriceString(std::string_view value) { Elements::SetText(price, value); }
};

/// A place in the grid, which shows one of its two buttons or neither.
class ProductButtonSlot : public Common::ManagedUIComponent {
public:
    enum class State { None, Basic, InAppPurchase };

    // Set by the scene. Either may be missing.
    Ref<BasicProductButton> basic;
    Ref<InAppProductButton> iap;

    // Set by the owner.
    Delegate<void(ProductButton&)> onClick;

    State GetState() const { return state_; }
    void SetState(State state);

    const Ref<BasicProductButton>& Basic() const { return basic; }
    const Ref<InAppProductButton>& Iap() const { return iap; }
    /// The button that was last shown.
    const Ref<ProductButton>& View() const { return view_; }
    bool HasView() const { return static_cast<bool>(view_); }

    void OnClickProductButton();

    std::string ToString() const override;

protected:
    void WhenCreated() override;

private:
    Ref<ProductButton> view_;
    State state_ = State::None;
};

}  // namespace Program::View::Content::Shop
