#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service::Content {
class TourPackage;
}

namespace Program::View::Common {
enum class TourPackType;
}

namespace Program::Presents::Helper {

/// The popup that offers a locked tour pack, alone or through the membership. Screens start it with
/// TourPassHelper::PurchaseTourPackOrVip. Every callback may be empty.
class TourPassController {
public:
    using Package = Engine::Shared<Model::Service::Content::TourPackage>;

    /// Loads the popup, hidden, in place of any earlier one. A load that is dropped never calls back.
    static void Open(Engine::Action loadedCallback);
    /// `doneCallback` follows a purchase's reward popup, or the shop; `purchasedCallback` comes before that popup.
    static void Show(const Package& package, Engine::Action doneCallback, Engine::Action purchasedCallback);
    /// Gives whether it hid, which also closes it. Unless forced, a notice in front of it is closed instead.
    static bool Hide(bool force = false);
    static void Close(bool force = false);
    static void Refresh();

    static bool IsOpened();
    static bool IsShown();

    // The two offers.
    static void PurchaseTourPack();
    static void PurchaseVip();

    static View::Common::TourPackType ToTourPackType(const Package& package);
};

}  // namespace Program::Presents::Helper
