#pragma once

#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Program::View::Common {

class AccountLabel;

/// The bar over the menu screens that shows the player's account. Whoever hides it reads GetShown first, and shows it
/// again only if it was shown. Without the bar nothing happens.
class TopView : public BaseView, public SceneSingleton<TopView> {
public:
    // Set by the scene.
    Ref<AccountLabel> accountLabel;

    static Ref<AccountLabel> GetAccountLabel();
    static void Show(bool value);
    static bool GetShown();

    // What the three currency buttons do. These outlive any one bar.
    static Action ClickTicketEvent() { return onClickTicket_; }
    static void SetClickTicketEvent(Action action) { onClickTicket_ = std::move(action); }
    static Action ClickGameMoneyEvent() { return onClickGameMoney_; }
    static void SetClickGameMoneyEvent(Action action) { onClickGameMoney_ = std::move(action); }
    static Action ClickInAppCashEvent() { return onClickInAppCash_; }
    static void SetClickInAppCashEvent(Action action) { onClickInAppCash_ = std::move(action); }

protected:
    void WhenCreated() override;

private:
    static inline Action onClickTicket_, onClickGameMoney_, onClickInAppCash_;
};

}  // namespace Program::View::Common
