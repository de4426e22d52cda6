/*
 * Fills columns of membership offers and keeps the info panel moving with the scroll content. The
 * cell's controller writes each entry into the button at the same index, and a button's click goes
 * out through the cell's onClick. Late in each frame the list works out the panel's place anew
 * from the content's position.
 */
#include "screens/shop/membership/subscribe_list_view.h"

#include "platform/engine/controls/scroll_view.h"

namespace Program::View::Content::Shop::Subscribe {

class SubscribeCellView::Controller : public GenericController<SubscribeViewDatas, SubscribeViewData> {
public:
    using GenericController::GenericController;

    int Count() const override { return ToCellView<SubscribeCellView>()->Count(); }

    void UpdateView(int index, const Shared<SubscribeViewData>& data, int, int) override {
        SubscribeButton& button = *ToCellView<SubscribeCellView>()->Item(index);
        if (data) {
            button.SetVisible(true);
            button.SetButton(data->buttonData);
        } else {
            // Null data hides the button, so a cell used again does not go on showing an earlier
            // offer.
            button.Hide();
        }
    }
};

void SubscribeCellView::OnAwake() {
    for (const Ref<SubscribeButton>& button : buttons) {
        button->onClick = {this, &SubscribeCellView::OnClickSubscribeButton};
    }
}

std::unique_ptr<Common::BaseCellView::Controller> SubscribeCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

std::unique_ptr<Common::BaseListView::Controller> SubscribeListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void SubscribeListView::WhenCreated() {
    GridListView::WhenCreated();
    // Read once here, because LateEachFrame overwrites the panel's position and needs the original
    // as a fixed offset.
    startPosition_ = infoView->GetRectTransform().AnchoredPosition();
    infoView->BindClickListner({this, &SubscribeListView::OnClickViewBenefits});
}

void SubscribeListView::LateEachFrame() {
    const Ref<Engine::RectTransform> container = ScrollRect()->content;
    if (!container) return;

    const Engine::Vec2 padding(ToController<Controller>()->DeltaPadding().left, 0);
    // With the content at x -300, a start of 40 and a left padding of 20, the panel lands at x
    // -240. Only x takes padding.
    const Engine::Vec2 place = Engine::Vec2(container->LocalPosition()) + startPosition_ + padding;
    infoView->GetRectTransform().SetLocalPosition({place, 0});
}

}  // namespace Program::View::Content::Shop::Subscribe
