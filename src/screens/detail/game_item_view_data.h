#pragma once

#include <string>
#include <vector>

#include "screens/labels/purchase_label.h"
#include "toolkit/components/entry_at.h"

namespace Program::View::Content::PlayDetailPage {

/// The items that are offered with a play, in the order of their buttons.
struct GameItemViewData {
    struct Item {
        // The values of `type`.
        static constexpr int SHIELD = 0;
        static constexpr int ENERGY = 1;

        bool hasItem = false;
        int type = SHIELD;
        std::string name = {}, valueText = {};
        int paymentType = 0;                                 ///< Not drawn, and neither is `quantity`.
        Common::PurchaseLabel::Data purchaseLabelData = {};  ///< Of a held item, the price is the number held.
        int quantity = 0;
        bool isUnavailable = false;
        std::string unavailableText = {};
        bool isVip = false;
    };

    std::vector<Item> items;

    int GetItemCount() const { return Ext::Quelt3D::CountOf(items); }
    /// Null outside the list.
    const Item* GetItem(int index) const { return Ext::Quelt3D::HasEntry(items, index) ? &items[index] : nullptr; }
    void ClearItems() { items.clear(); }
    void AppendItems(Item item) { items.push_back(std::move(item)); }
};

}  // namespace Program::View::Content::PlayDetailPage
