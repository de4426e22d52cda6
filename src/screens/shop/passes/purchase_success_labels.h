#pragma once

#include <string>

#include "screens/labels/tour_pack_info.h"
#include "views/base/elements.h"

namespace Program::View::Content::Shop::TourPass {

/// The pack that has just been bought.
class TourPackPurchaseSuccessLabel : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Common::TourPackInfo> tourPackInfo;

    void SetLabel(const Common::TourPackInfo::Data& data) { tourPackInfo->SetInfo(data); }
};

/// The membership that has just been bought.
class VIPPurchaseSuccessLabel : public Common::ManagedUIComponent {
public:
    struct Data {
        std::string numberOfDays, membershipText, endsIn;
    };

    // Set by the scene.
    Ref<Engine::Text> title, subtitle, endAt;

    void SetLabel(const Data& data) {
        Elements::SetText(title, data.numberOfDays);
        Elements::SetText(subtitle, data.membershipText);
        Elements::SetText(endAt, data.endsIn);
    }
};

}  // namespace Program::View::Content::Shop::TourPass
