#pragma once

#include "views/popups/notice_popup.h"

namespace Ext::Quelt3D {
class IndexableComponent;
}
namespace Program::View::Common {
class IconLabel;
}

namespace Program::View::Pop {

/// A notice that asks a price, in a currency of the game or through the store.
class PricedPopup : public NoticePopup {
public:
    enum class Type { Basic, Iap };

    struct Params : NoticePopup::Params {
        int background = 0;
        Type type = Type::Basic;
        int iconType = 0;  ///< This and `price` are for Basic.
        int price = 0;
        std::string currency, priceStr;  ///< For Iap.
    };

    // Set by the scene.
    Ref<Ext::Quelt3D::IndexableComponent> indexableBackground;
    Ref<Ext::Quelt3D::IndexableComponent> indexableOkTextPosition;      ///< 0 alone, 1 beside the price.
    std::vector<Ref<Ext::Quelt3D::IndexableComponent>> indexableTypes;  ///< Indexed by Type.
    Ref<Common::IconLabel> iconLabel;
    Ref<Engine::Text> currencyText, priceString;

    void SetBackground(int index);
    void SetPosition(int index);
    Type GetType() const { return type_; }
    void SetType(Type type);

    /// To offer something without a price, hide this between opening the popup and its build.
    Ref<Common::IconLabel> PriceLabel() const { return iconLabel; }
    void SetCurrencyText(std::string_view text);
    void SetPriceString(std::string_view text);

protected:
    void OnBuild() override;

private:
    Type type_ = Type::Basic;
};

}  // namespace Program::View::Pop
