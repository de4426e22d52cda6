#pragma once

#include <string>

#include "views/base/vocabulary.h"
#include "views/lists/view_datas.h"

namespace Program::View::Content::Shop::TourPass {

/// A pass that opens one tour pack, or all of them for some days.
struct TourPassViewData {
    enum class PassType { Normal, VIP };
    /// Also the index of the price's look.
    enum class PaymentType { GameMoney, IAP };

    /// A card shows only the price.
    struct NormalPassData {
        Shared<Engine::Sprite> packageImage;
        std::string packageName, packageUnlock;
        int price = 0;
    };

    struct VIPPassData {
        std::string days, allTour, allTourUnlock, unlimited, musicPointText, priceHeadText, priceValueText;
    };

    PassType passType = PassType::Normal;
    bool isIntractable = false;
    std::string passName, passAccess, description;
    PaymentType paymentType = PaymentType::GameMoney;
    // While its own is null, a card keeps the texts that it had.
    Shared<NormalPassData> normalData;
    Shared<VIPPassData> vipData;
};

class TourPassViewDatas : public Common::ViewDatas<TourPassViewData> {
public:
    using ViewDatas::ViewDatas;

    int DefaultVipPassIndex() const { return defaultVipPassIndex_; }
    void SetDefaultVipPassIndex(int index) { defaultVipPassIndex_ = index; }

private:
    int defaultVipPassIndex_ = 0;
};

}  // namespace Program::View::Content::Shop::TourPass
