// The life of the shop's popup, and its tabs.
#include "controllers/shop/shop_controller.h"

#include <algorithm>
#include <utility>

#include "account/economy/subscription_updater.h"
#include "controllers/busy.h"
#include "controllers/shop/membership_benefits.h"
#include "controllers/shop/shop_state.h"
#include "controllers/shop/shop_steps.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "foundation/async/cancellable_signal.h"
#include "screens/top_bar/top_view.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace ShopSteps;
using Core::Observer;
using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using Engine::Value;
using Ext::Async::CancellableSignal;
using Model::Service::App;
using Model::Service::Implement::Analyst;
using View::BackgroundAnimateImage;
using View::Common::TopView;
using View::Pop::Popup;
using View::Pop::Content::ShopPopup;
using Category = ShopController::Category;
using Viewed = Analyst::ViewedContentType;

namespace {

// Open registers Close under this name and Close removes it by the same name, so the two must
// agree.
constexpr const char* CLOSE_EVENT = "present.helper.shopcontroller";
// Each key goes with one value type: int for tickets, bool for subscribing, int64_t for the time
// left. OnShown and Close must name the same type and handler for a key.
constexpr const char* TICKET_KEY = "account.ticket";
constexpr const char* SUBSCRIBING_KEY = "account.subscribing";
constexpr const char* SUBSCRIPTION_LEFT_KEY = "account.subscription.updatedms";

constexpr Phrase TITLE{5000000, "STORE"};
constexpr float ENTRANCE_SECONDS = 1;

struct Tab {
    Category category;
    std::string_view nodeName;
    Store::ItemCategoryType goods;
    ShopPopup::CategoryState state;
    Viewed viewed;
};

using enum ShopPopup::CategoryState;
using Goods = Store::ItemCategoryType;
// MakeParams lists the popup's categories in this order, so moving a row moves its tab.
constexpr Tab TABS[] = {
    {Category::Subscription, "Subscription", Goods::Subscription, Subscribe, Viewed::ShopSubscription},
    {Category::Ticket, "Ticket", Goods::Ticket, MusicPoint, Viewed::ShopMusicPoint},
    {Category::GameMoney, "GameMoney", Goods::GameMoney, Gold, Viewed::ShopGold},
    {Category::InAppCash, "InAppCash", Goods::InAppCash, Jewel, Viewed::ShopJewel},
};

/// One opening of the shop.
struct Visit {
    Shared<CancellableSignal> signal;  ///< Null while the shop is closed.
    // Close calls both without a check, though either may be empty: endLoading once the popup has
    // been shown, restoreBackground until then.
    Action endLoading, restoreBackground;
    bool prevTopViewActivate = false;
    bool autoRefreshBySubscriptionRemain = false;
} visit;

// Gives null for a category that has no row in TABS, so callers must check.
const Tab* TabOf(Category category) {
    const auto tab = std::ranges::find(TABS, category, &Tab::category);
    return tab == std::end(TABS) ? nullptr : tab;
}

/// Hands the popup the chosen tab with its rows.
void FillTab(ShopPopup::Params& p) {
    const ShopState& shop = ShopState::Get();
    const Tab* tab = TabOf(shop.category);

    p.categoryState = tab ? tab->state : MusicPoint;
    // Both kinds of rows are requested for the same category. The one that does not apply comes
    // back null, which also clears what the previous tab left in the params.
    p.viewDatas = ShopController::GetSmallViewDatas(shop.category);
    p.subscribeViewDatas = ShopController::GetTourPassViewDatas(shop.category);
    p.subscribeInfoViewData = shop.subscriptionInfoData;
}

void Redraw(bool animate) {
    ShopState& shop = ShopState::Get();
    // While the shop is loading there is no popup yet. A changed category is then just stored, and
    // MakeParams picks it up later.
    if (!shop.popShop) return;

    // The panel is rebuilt each time, so that its countdown starts from now.
    shop.DoResetSubScriptionInfoViewData();
    ShopController::UpdateAdTicketImage();
    // Refills the params that the popup already holds, so the title, the categories and the back
    // handler from MakeParams stay as they were.
    FillTab(*shop.popShop->GetParam<ShopPopup::Params>());
    shop.popShop->ResetView(animate);
}

void OnTicket(int /*count*/) {
    Redraw(/*animate=*/false);
}

// The subscription rows are rebuilt before the redraw, since FillTab only passes on what is
// already there.
void OnSubscribing(bool /*isSubscribing*/) {
    ShopController::ResetViewSubscriptionDatas();
    Redraw(/*animate=*/false);
}

// Acts once per visit, when the time left falls below the limit. With a limit of 100 and 150 left
// at the start, an update of 120 does nothing, 99 rebuilds the rows, and 98 is ignored because the
// flag is already down.
void OnSubscriptionUpdateMs(int64_t remainMs) {
    if (!visit.autoRefreshBySubscriptionRemain || remainMs >= Store::RemainDaysForInteractableMs()) return;

    visit.autoRefreshBySubscriptionRemain = false;
    OnSubscribing(true);
}

/// Locks the screen behind the indicator until the returned action is called.
Action BeginLoading() {
    // The captures are evaluated right here, so the lock and the indicator start when BeginLoading
    // is called, not when the returned action runs.
    return [endBusy = BeginBusy(), wait = View::Wait::Active(View::Wait::UNTIL_STOPPED, /*locked=*/true)] {
        View::Wait::Stop(wait, /*isCompleted=*/false, /*immediate=*/true);
        endBusy();
    };
}

Shared<ShopPopup::Params> MakeParams() {
    const auto p = Engine::MakeShared<ShopPopup::Params>();
    p->title = TITLE.Get();
    for (const Tab& tab : TABS) p->categories.push_back(Store::ToCategoryName(tab.goods));
    p->animTime = ENTRANCE_SECONDS;
    // The back button goes through Close, so the observers, the top bar and the background are put
    // back as well.
    p->onBackOverrideExternal = [](Popup&) { ShopController::Close(); };
    FillTab(*p);
    return p;
}

void BindEvents(ShopPopup& popup) {
    // The types read by As have to match what the popup sends: a node's name for a category and a
    // row index for a product. That index refers to the tab on show.
    popup.BindEvent(ShopPopup::Event::Category,
                    [](int, const Value& name) { ShopController::SetCategoryWithViewString(name.As<std::string>()); });
    popup.BindEvent(ShopPopup::Event::Product, [](int, const Value& row) { ShopController::OnBuy(row.As<int>()); });
    popup.BindEvent(ShopPopup::Event::ViewBenefits, [](int, const Value&) { ShowMembershipBenefits(); });
}

void OnShown() {
    // The stored action is emptied as it is called, so a later Close does not end the loading a
    // second time.
    std::exchange(visit.endLoading, nullptr)();
    // Armed only if the time left starts at or above the limit. A subscription already below it
    // has nothing to cross.
    visit.autoRefreshBySubscriptionRemain = SubscriptionUpdater::RemainMs() >= Store::RemainDaysForInteractableMs();

    Observer::Add<int>(TICKET_KEY, &OnTicket);
    Observer::Add<bool>(SUBSCRIBING_KEY, &OnSubscribing);
    Observer::Add<int64_t>(SUBSCRIPTION_LEFT_KEY, &OnSubscriptionUpdateMs);

    // Taken before SetBackground, so that what it restores is the background from before the shop.
    visit.restoreBackground = RestoringBackground();
    BackgroundAnimateImage::SetBackground(BackgroundAnimateImage::Background::Basic);
    // The params were filled before the entrance, when the observers were not yet attached.
    // Drawing again catches whatever changed since.
    Redraw(/*animate=*/true);
}

void OnLoaded(const Ref<ShopPopup>& popup, const Action& doneCallback, const Action& loadedDoneCallback) {
    const Action onClosed = [doneCallback] {
        // Cleared first, so the Close below finds no popup and skips its release step. The
        // caller's callback comes last, when the visit is over.
        ShopState::Get().popShop = nullptr;
        ShopController::Close();
        doneCallback();
    };
    if (!popup) {
        // Nobody is left waiting for a shop that cannot be shown.
        loadedDoneCallback();
        // Runs Close by way of onClosed, which also lifts the loading lock and hides a top bar
        // that Open had shown.
        return onClosed();
    }

    Analyst::ViewedContent(Viewed::Shop);
    // Set before the popup opens, so a Close during the entrance can find and release it.
    ShopState::Get().popShop = popup;
    BindEvents(*popup);
    popup->Open(MakeParams(), WhenClosed(onClosed), [loadedDoneCallback](const Ref<Popup>&) {
        OnShown();
        loadedDoneCallback();
    });
}

}  // namespace

void ShopController::Open(Category selectedCategory, Action doneCallback, Action loadedDoneCallback) {
    Close();

    ShopState& shop = ShopState::Get();
    // Missing ticket rows stand for all three currency lists, which are kept between openings. The
    // subscription rows are rebuilt each time.
    if (!shop.ticketDatas) ResetViewDatas();
    shop.category = selectedCategory;
    UpdateAdTicketImage();
    ResetViewSubscriptionDatas();

    App::AddExtraCloseEvent(CLOSE_EVENT, &Close);
    // From here on IsOpened is true, although the popup has yet to load.
    visit.signal = App::CreateGenerationSignal();
    // Noted before the top bar is shown, so Close hides it only if it was hidden before.
    visit.prevTopViewActivate = TopView::GetShown();
    if (!visit.prevTopViewActivate) TopView::Show(true);

    visit.endLoading = BeginLoading();
    // The callbacks are captured by copy because loading can finish after Open has returned. The
    // signal lets Close cancel a load still under way.
    Popup::LoadAsync(visit.signal, "Content/ShopPopup", /*foremost=*/false, [=](const Ref<Popup>& popup) {
        OnLoaded(popup.As<ShopPopup>(), doneCallback, loadedDoneCallback);
    });
}

bool ShopController::OpenOrSelectCategory(Category selectedCategory, Action doneCallback, Action loadedDoneCallback) {
    if (IsOpened()) {
        SetCategory(selectedCategory);
        return false;
    }

    Open(selectedCategory, std::move(doneCallback), std::move(loadedDoneCallback));
    return true;
}

void ShopController::Close() {
    if (!IsOpened()) return;

    // Emptying the visit first makes IsOpened false, so a nested call, such as the one in
    // onClosed, returns at once and the steps below run once per visit.
    const Visit ended = std::exchange(visit, {});
    CancellableSignal::Cancel(ended.signal);
    ended.endLoading();
    if (!ended.prevTopViewActivate) TopView::Show(false);

    App::RemoveExtraCloseEvent(CLOSE_EVENT);
    // A shop closed while loading gets here before OnShown has added any of these.
    Observer::Remove<int>(TICKET_KEY, &OnTicket);
    Observer::Remove<bool>(SUBSCRIBING_KEY, &OnSubscribing);
    Observer::Remove<int64_t>(SUBSCRIPTION_LEFT_KEY, &OnSubscriptionUpdateMs);
    ended.restoreBackground();

    // Null if the shop never finished loading or if onClosed has cleared it already. In both cases
    // nothing is released and ShopClose is not recorded.
    if (const auto popup = std::exchange(ShopState::Get().popShop, nullptr)) {
        popup->Release();
        Analyst::ViewedContent(Viewed::ShopClose);
    }
}

bool ShopController::IsOpened() {
    return visit.signal != nullptr;
}

// An unknown category changes nothing. Choosing the current tab again still redraws it and records
// another view.
void ShopController::SetCategory(Category category) {
    const Tab* tab = TabOf(category);
    if (!tab) return;

    ShopState::Get().category = category;
    Redraw(/*animate=*/true);
    Analyst::ViewedContent(tab->viewed);
}

void ShopController::SetCategoryWithViewString(Text name) {
    // Compared exactly, including case, and a name that no tab has is ignored.
    if (const auto tab = std::ranges::find(TABS, name, &Tab::nodeName); tab != std::end(TABS)) {
        SetCategory(tab->category);
    }
}

}  // namespace Program::Presents::Helper
