#include "screens/top_bar/top_view.h"

#include "platform/engine/controls/button.h"
#include "screens/top_bar/account_label.h"

namespace Program::View::Common {

Ref<AccountLabel> TopView::GetAccountLabel() {
    return Instance() ? Instance()->accountLabel : nullptr;
}

void TopView::Show(bool value) {
    const Ref<TopView> bar = Instance();
    if (!bar) return;

    bar->SetActive(value);
    if (value) bar->ResetLayout();
}

bool TopView::GetShown() {
    return Instance() && Instance()->IsActivated();
}

void TopView::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
    if (!accountLabel) return;

    accountLabel->TicketButton()->clicked.Add([] { onClickTicket_(); });
    accountLabel->GameMoneyButton()->clicked.Add([] { onClickGameMoney_(); });
    accountLabel->InAppCashButton()->clicked.Add([] { onClickInAppCash_(); });
}

}  // namespace Program::View::Common
