/*
 * Spreads one set of params over a title, a list of benefits and two matching columns, free and
 * prestige. Each column has a heading text and description rows, and both columns go through the
 * same static helper. OnRefresh drives the setters, so new params show up at the next refresh.
 */
#pragma once

#include "screens/shop/benefit_labels.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// What the membership gives, beside what playing for free does. A label without a row is left as it is.
class VipBenefitDescriptionPopup : public Popup {
public:
    using BenefitsLabel = View::Content::Shop::BenefitsLabel;
    using DescLabel = View::Content::Shop::Subscribe::BenefitDescriptionLabel;
    using DescDatas = std::vector<Shared<DescLabel::ViewData>>;

    // Rows meet labels by index, so a null entry keeps its place and the rows after it do not
    // shift.
    struct Params : Popup::Params {
        std::string title;
        BenefitsLabel::Datas benefitsDatas;
        std::string freeText, prestigeText;
        DescDatas freeDescDatas, prestigeDescDatas;
    };

    // Set by the scene.
    Ref<Engine::Text> title, freeText, prestigeText;
    // Their number caps what is shown: with 4 labels, the last two of 6 rows are dropped.
    std::vector<Ref<BenefitsLabel>> benefitsLabels;
    std::vector<Ref<DescLabel>> freeDescLabels, prestigeDescLabels;

    void SetTitle(std::string_view value) { Elements::SetText(title, value); }
    void SetFreeText(std::string_view value) { Elements::SetText(freeText, value); }
    void SetPrestigeText(std::string_view value) { Elements::SetText(prestigeText, value); }

    void SetBenefitsLabels(const BenefitsLabel::Datas& datas);
    void SetFreeDescLabels(const DescDatas& datas) { SetDescLabels(freeDescLabels, datas); }
    void SetPrestigeDescLabels(const DescDatas& datas) { SetDescLabels(prestigeDescLabels, datas); }
    // Static, as it touches only the labels passed in.
    static void SetDescLabels(std::span<const Ref<DescLabel>> labels, const DescDatas& datas);

protected:
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content
