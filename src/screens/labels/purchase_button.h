#pragma once

#include <string>

#include "screens/labels/purchase_label.h"
#include "views/widgets/common_button.h"

namespace Ext::Quelt3D::UI {
class MultipleColorButton;
}

namespace Program::View::Common {

/// A button that buys something at the price that it shows.
class PurchaseButton : public ManagedUIComponent {
public:
    struct Data {
        PurchaseLabel::Data purchaseLabelData = {};
        std::string btnText = {};

        std::string ToString() const { return btnText + '\n' + purchaseLabelData.ToString(); }
    };

    // Set by the scene.
    Ref<CommonButton> button;
    Ref<PurchaseLabel> purchaseLabel;
    Ref<Ext::Quelt3D::UI::MultipleColorButton> multipleColorButton;

    void SetButton(const Data& data);
    void BindClickListener(Action call);

    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);
};

}  // namespace Program::View::Common
