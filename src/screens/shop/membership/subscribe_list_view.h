#pragma once

#include "screens/shop/grid_list_view.h"
#include "screens/shop/membership/subscribe_button.h"
#include "screens/shop/membership/subscribe_info_view.h"

namespace Program::View::Content::Shop::Subscribe {

/// One column of the membership offers.
class SubscribeCellView : public Common::BaseCellView {
public:
    class Controller;

    // Set by the scene.
    std::vector<Ref<SubscribeButton>> buttons;  ///< From the top.

    // Set by the list.
    Delegate<void(SubscribeCellView&, SubscribeButton&)> onClick;

    int Count() const { return static_cast<int>(buttons.size()); }
    /// None outside the buttons.
    Ref<SubscribeButton> Item(int index) const { return Elements::At(buttons, index); }

    void OnClickSubscribeButton(SubscribeButton& button) { onClick(*this, button); }

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;
};

/// The membership offers, behind a panel that scrolls with them like a first column.
class SubscribeListView : public GridListView {
public:
    enum class Event {
        Click,  ///< With a ClickArg.
        ClickViewBenefits,
    };

    using Controller = GridController<SubscribeViewDatas, SubscribeViewData, SubscribeCellView, 2>;

    // Set by the scene.
    Ref<SubscribeInfoView> infoView;  ///< A sibling of the scroll content, with the same anchor and pivot.

    void SetInfoView(const SubscribeInfoView::Data& data) { infoView->SetView(data); }
    void OnClickViewBenefits() { DoEvent(Event::ClickViewBenefits); }

protected:
    void WhenCreated() override;
    void LateEachFrame() override;
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;

private:
    Engine::Vec2 startPosition_{};
};

}  // namespace Program::View::Content::Shop::Subscribe
