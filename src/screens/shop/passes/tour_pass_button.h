#pragma once

#include <vector>

#include "screens/shop/passes/tour_pass_view_data.h"
#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Shop::TourPass {

/// The card of a pass. Every element may be missing.
class TourPassButton : public Common::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Button> button;
    Ref<Engine::Text> passName, passAccess, description, price;

    // Set by the owner.
    Delegate<void(TourPassButton&)> onClick;

    /// Fills the card and refreshes it.
    void SetPass(const TourPassViewData& data);
    void Refresh() { OnRefresh(); }

    bool IsIntractable() const;
    void SetIsIntractable(bool interactable);

    std::string PassName() const { return Elements::TextOf(passName); }
    std::string PassAccess() const { return Elements::TextOf(passAccess); }
    std::string Description() const { return Elements::TextOf(description); }
    std::string Price() const { return Elements::TextOf(price); }

    void OnClickButton() { onClick(*this); }

protected:
    void WhenCreated() override;

    /// Shows what only this kind of pass has.
    virtual void OnSetPass(const TourPassViewData& data) = 0;
    virtual void OnRefresh() {}
};

class NormalPassButton : public TourPassButton {
public:
    // Set by the scene.
    Ref<Common::IndexableComponent> paymentIndex;  ///< By PaymentType.

    void SetPaymentIndex(int index);

protected:
    void OnSetPass(const TourPassViewData& data) override;
};

class VIPPassButton : public TourPassButton {
public:
    // Set by the scene.
    Ref<Engine::Text> days, allTour, allTourUnlock, unlimited, musicPointText, priceHeadText;
    std::vector<Ref<Common::IndexableComponent>> indexableStates;  ///< 0 not available, 1 available.

    std::string Days() const { return Elements::TextOf(days); }
    std::string AllTour() const { return Elements::TextOf(allTour); }
    std::string AllTourUnlock() const { return Elements::TextOf(allTourUnlock); }
    std::string Unlimited() const { return Elements::TextOf(unlimited); }
    std::string MusicPointText() const { return Elements::TextOf(musicPointText); }
    std::string PriceHeadText() const { return Elements::TextOf(priceHeadText); }

protected:
    void OnSetPass(const TourPassViewData& data) override;
    void OnRefresh() override;
};

}  // namespace Program::View::Content::Shop::TourPass
