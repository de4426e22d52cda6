/*
 * Fills the panel from one set of data. SetView writes what both states share and then takes one
 * of two branches, for a member or for everybody else. Each branch writes its own texts, and both
 * end in SetListView, which hands the benefits to the list's controller.
 */
#include "screens/shop/membership/subscribe_info_view.h"

#include "screens/shop/membership/benefits_list_view.h"
#include "toolkit/components/shared_status.h"

namespace Program::View::Content::Shop::Subscribe {

void SubscribeInfoView::SetView(const Data& data) {
    SetSubscribe(data.isSubscribed);
    SetTitle(data.title);
    SetViewDetailText(data.viewDetailText);

    // Only the texts of the current state are written; those of the other keep their last values.
    if (data.isSubscribed) {
        SetOnSubscribedView(data.timeRemainingTitle, data.remainingTimerFormat, data.timerLabelData,
                            data.benefitsViewDatas);
    } else {
        SetOffSubscribedView(data.getPrestigeText, data.benefitsViewDatas);
    }
}

// Sets both bases at each call, so that exactly one is asked to show, whichever state came before.
void SubscribeInfoView::SetSubscribe(bool isOn) {
    subscribeOnBase->SetVisible(isOn);
    subscribeOffBase->SetVisible(!isOn);
}

void SubscribeInfoView::SetOnSubscribedView(std::string_view caption, const std::string& format,
                                            const Common::TimerLabel::Data& timerData,
                                            Shared<BenefitsViewDatas> benefits) {
    SetTimeRemainingTitle(caption);
    SetTimer(format, timerData);
    SetListView(std::move(benefits));
}

void SubscribeInfoView::SetOffSubscribedView(std::string_view invitation, Shared<BenefitsViewDatas> benefits) {
    SetGetPrestigeText(invitation);
    SetListView(std::move(benefits));
}

void SubscribeInfoView::SetTimer(const std::string& format, const Common::TimerLabel::Data& timerData) {
    if (!timerLabel) return;

    // The format goes in before the data, so that a label painted on receiving the data already
    // uses it.
    timerLabel->SetPaintFormat(format);
    timerLabel->SetData(timerData);
}

void SubscribeInfoView::SetListView(Shared<BenefitsViewDatas> benefits) {
    // The controller type named here must stay the one that BenefitsListView creates. The move
    // passes on this call's own share of the benefits, so the caller's Data keeps its pointer.
    benefitsListView->ToController<BenefitsListView::Controller>()->ResetByViewDataReference(std::move(benefits));
}

void SubscribeInfoView::SetViewDetailText(std::string_view value) {
    if (viewBenefitsButton) viewBenefitsButton->SetText(value);
}

void SubscribeInfoView::BindClickListner(Action callback) {
    // Without the button the callback is dropped silently.
    if (viewBenefitsButton) viewBenefitsButton->BindClickListener(std::move(callback));
}

}  // namespace Program::View::Content::Shop::Subscribe
