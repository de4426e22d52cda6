#pragma once

#include "screens/shop/passes/tour_pass_button.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

namespace TourPass = View::Content::Shop::TourPass;

/// The choice between the pass for one pack and the membership.
class TourPassPopup : public Popup {
public:
    /// Each with the Ref<TourPassButton>.
    enum class Event { ClickNormalPass, ClickVipPass };

    struct Params : Popup::Params {
        std::string title, msg;
        Shared<TourPass::TourPassViewData> normalPassData, vipPassData;  ///< Null leaves that card as it is.
    };

    // Set by the scene.
    Ref<Engine::Text> title, msg;
    Ref<TourPass::NormalPassButton> normalPass;
    Ref<TourPass::VIPPassButton> vipPass;

    void OnClickNormalPass(TourPass::TourPassButton& button) { DoEvent(Event::ClickNormalPass, Ref(button)); }
    void OnClickVipPass(TourPass::TourPassButton& button) { DoEvent(Event::ClickVipPass, Ref(button)); }

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
