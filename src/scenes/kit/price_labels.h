#pragma once

#include "scenes/kit/widgets.h"
#include "screens/labels/purchase_button.h"
#include "screens/labels/status_label.h"
#include "screens/labels/vip_label.h"

/// The labels of prices, holdings and membership, built and wired.
namespace Kit {

/// An amount after its currency's icon, or after the store's "Currency".
Common::PurchaseLabel& Price(Builder node, const TextLook& look = NUMBER, float along = 0.5f);

/// Its words, if it has any, and then its "Price".
Common::PurchaseButton& BuyButton(Builder node, ButtonFace face = OutlineButton);

/// A crown and a word on a brass pill that is as wide as they are.
Common::VipLabel& MemberBadge(Builder node);

/// A pill with a "Head" at its left and an Amount at its right, and a "Status" dot that pulses while its clip plays.
Common::StatusLabel& StatusPill(Builder node);

}  // namespace Kit
