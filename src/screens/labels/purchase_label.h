#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "views/widgets/icon_label.h"

namespace Program::View::Common {

/// A price in one of the game's currencies or in the store's, or the quantity of an item that is already held.
class PurchaseLabel : public ManagedUIComponent {
public:
    enum class PurchaseType { Basic, Iap };
    /// Also the index of the icon.
    enum class PriceType { MusicPoint, Gold, Jewel };

    struct Data {
        bool hasItem = false;
        PurchaseType purchaseType = PurchaseType::Basic;
        PriceType priceType = PriceType::MusicPoint;
        std::string currency = {};  ///< The store's.
        int32_t price = 0;

        std::string ToString() const;
    };

    // Set by the scene.
    Ref<IconLabel> iconLabel;
    Ref<SharedStatus> currencyStatus;  ///< Optional.
    Ref<Engine::Text> currency;        ///< Optional.
    Ref<Engine::Image> iconImage;

    void SetLabel(const Data& data);
    /// A held item shows no icon.
    void SetBasic(PriceType priceType, int32_t price, bool hasItem);
    /// A held item shows no currency.
    void SetIap(std::string_view currencyText, int32_t price, bool hasItem);

    bool CurrencyVisible() const;
    void SetCurrencyVisible(bool visible);
    std::string Currency() const;
    void SetCurrency(std::string_view value);
};

}  // namespace Program::View::Common
