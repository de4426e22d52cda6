#pragma once

#include "controllers/tour_pass/tour_pass_controller.h"
#include "screens/labels/purchase_label.h"

namespace Program::Presents::Helper {

/// The buying of a tour pack. Every callback may be empty.
class TourPassHelper {
public:
    using Package = TourPassController::Package;

    /// Shows the pack with its two offers. The callbacks are those of TourPassController::Show.
    static void PurchaseTourPackOrVip(const Package& package, Engine::Action doneCallback,
                                      Engine::Action purchasedCallback);

    /// Asks, pays, and shows the pack as a reward.
    static void PurchaseTourPack(const Package& package, Engine::Action doneCallback, Engine::Action purchasedCallback);
    /// Opens the shop on its memberships.
    static void PurchaseVipProduct(Engine::Action doneCallback);

    static View::Common::PurchaseLabel::Data GetTourPackPurchaseLabelData(const Package& package);
    static int CategoryToPurchaseType(int category);
};

}  // namespace Program::Presents::Helper
