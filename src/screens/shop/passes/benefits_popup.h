#pragma once

#include "screens/lobby/select_tour/select_tour_label.h"
#include "screens/shop/benefit_labels.h"
#include "views/popups/notice_popup.h"

namespace Ext::Quelt3D::UI {
class SoftMask;
}

namespace Program::View::Pop::Content {

/// Announces a tour pack that has been unlocked, and what comes with it.
class BenefitsPopup : public NoticePopup {
public:
    using BenefitsLabel = View::Content::Shop::BenefitsLabel;
    using SelectTourLabel = View::Content::Lobby::SelectTourPageUnit::SelectTourLabel;

    struct Params : NoticePopup::Params {
        SelectTourLabel::Data tourPackData;
        BenefitsLabel::Datas viewDatas;
    };

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::SoftMask> softMask;  ///< Optional; fades the cover's reflection.
    Ref<SelectTourLabel> packLabel;
    std::vector<Ref<BenefitsLabel>> labels;

    void SetPopup(const Params& params);
    void SetPackLabel(const SelectTourLabel::Data& data) { packLabel->SetLabel(data); }
    void SetLabels(const BenefitsLabel::Datas& datas) { BenefitsLabel::ShowRows(labels, datas); }

protected:
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
