#pragma once

#include <algorithm>

#include "screens/shop/benefit_labels.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Shop {

class BenefitsCellView : public Common::BaseCellView {
public:
    class Controller;

    // Set by the scene.
    Ref<BenefitsLabel> benefitsLabel;

protected:
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;
};

/// The membership's benefits, a page each, which turn by themselves unless they are being dragged.
class BenefitsListView : public Common::BasePageListView {
public:
    using Controller = TemplateController<BenefitsViewDatas, BenefitsLabel::Data>;

    // Set by the scene.
    float nextDuration = 0;  ///< Seconds to a page.

    float NextDuration() const { return std::max(nextDuration, 0.1f); }
    int GetIndex() const { return SelectedIndex(); }

protected:
    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;

private:
    void OnDragging();

    bool isDragging_ = false;
    float timer_ = 0;  ///< Seconds on this page.
};

}  // namespace Program::View::Content::Shop
