/*
 * Holds the plain records that the shop's lists and buttons draw from. The small and large
 * products add their own kind to a common base, and a large one can also share a chest, whose
 * guarantees form a nested list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/base/vocabulary.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Shop {

struct ProductViewData {
    std::string name;
    uint32_t price = 0;  ///< In a currency of the game; 0 shows `priceStr` instead.
    std::string currency, priceStr;
    Shared<Engine::Sprite> image;
    bool enabled = true;  ///< A look alone: the product can be pressed either way.
};

struct SmallProductViewData : ProductViewData {
    // Separate from the enum of the same name in LargeProductViewData, so values of the two do not
    // mix.
    enum class ProductType { Basic, InAppPurchase, Ads };

    ProductType type = ProductType::Basic;
};

struct ChestData {
    struct GuaranteeData {
        int type = 0;
        uint32_t quantity = 0;
    };

    int grade = 0;
    Common::ViewDatas<GuaranteeData> guarantees;

    // Takes the pointer by value and moves it in, so a caller that still needs the record passes a
    // copy.
    void AddGuarantee(Shared<GuaranteeData> data) { guarantees.Add(std::move(data)); }
    int GetGuaranteeCount() const { return guarantees.Count(); }
    /// Null outside the list.
    Shared<GuaranteeData> Item(int index) const { return guarantees[index]; }
};

struct LargeProductViewData : ProductViewData {
    enum class ProductType { Chest };

    ProductType type = ProductType::Chest;
    int iconType = 0;
    std::string title;
    Shared<ChestData> chestData;
};

// A distinct type with the base's constructors, unlike the alias below.
class SmallProductViewDatas : public Common::ViewDatas<SmallProductViewData> {
public:
    using ViewDatas::ViewDatas;
};

using LargeProductViewDatas = Common::ViewDatas<LargeProductViewData>;

}  // namespace Program::View::Content::Shop
