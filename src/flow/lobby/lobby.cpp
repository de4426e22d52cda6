/*
 * Runs the lobby from opening to leaving: it builds the helpers for packs and league, binds the
 * pages' events, and hides the view while the checks in lobby_checks.cpp run. The checks end in
 * the main or the select page, where ShowView gives back the hiding and sets isIdle_. While idle,
 * a task of the page watches the league and can send the lobby through the later checks again,
 * from CheckIap. Every way out to another screen goes through Leave, which ends the idling first.
 */
#include "flow/lobby/lobby.h"

#include "account/postbox/post_message.h"
#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "content/music/bgm_manager.h"
#include "content/piano/piano_item.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/league/league_flow_controller.h"
#include "controllers/my_info/my_info_controller.h"
#include "controllers/piano/piano_inventory_controller.h"
#include "controllers/postbox/postbox_controller.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/tour_pass/tour_pass_helper.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "flow/collection/collection_play.h"
#include "flow/league/league_play.h"
#include "flow/lobby/lobby_league.h"
#include "flow/lobby/lobby_packs.h"
#include "flow/tour/tour_play.h"
#include "platform/engine/scene/time.h"
#include "platform/runtime/log.h"
#include "screens/top_bar/top_view.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents {

using namespace Model::Service::Content;
using Core::Observer;
using Core::PresentType;
using Engine::Shared;
using Engine::Value;
using Helper::LeagueFlowController;
using Model::Service::Implement::Analyst;
using View::BackgroundAnimateImage;
using View::Content::LobbyView;
using View::Content::Lobby::LeaguePage;
using View::Content::Lobby::LobbyMainPage;
using View::Content::Lobby::SelectTourPage;
using Background = BackgroundAnimateImage::Background;

namespace {

constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float FADE_OUT_SECONDS = 0.125f;
constexpr float DEADLINE_CHECK_SECONDS = 60;

constexpr int64_t LOCALE_TOUR = 13000001;
constexpr int64_t LOCALE_COLLECTION = 13000002;
constexpr int64_t LOCALE_PIANO = 13000003;
constexpr int64_t LOCALE_SHOP = 13000004;
constexpr int64_t LOCALE_INFO = 13000005;
constexpr int64_t LOCALE_POST = 13000007;
constexpr int64_t LOCALE_LEAGUE = 13000009;
constexpr int64_t LOCALE_QUIT_TITLE = 90007000;
constexpr int64_t LOCALE_QUIT_MESSAGE = 90007001;
constexpr int64_t LOCALE_QUIT_OK = 90007002;
constexpr int64_t LOCALE_QUIT_CANCEL = 90007003;

// The list carries no keys, so a text's place in it is all that ties it to a button; keep the
// order when adding one.
std::vector<std::string> TaskBarTexts() {
    return {
        Locale::Get(LOCALE_PIANO, "Piano_"),   Locale::Get(LOCALE_SHOP, "Shop_"),
        Locale::Get(LOCALE_POST, "Post_"),     Locale::Get(LOCALE_INFO, "Info_"),
        Locale::Get(LOCALE_TOUR, "Tour_"),     Locale::Get(LOCALE_COLLECTION, "Collection_"),
        Locale::Get(LOCALE_LEAGUE, "League_"),
    };
}

// A null shared pointer or an argument of another type falls through to empty options, which lead
// to the main page with no news and no info popup.
Lobby::OpenOption ToOptions(const Value& openArg) {
    if (const auto shared = openArg.TryAs<Shared<Lobby::OpenOption>>(); shared && *shared) return **shared;
    return openArg.TryAs<Lobby::OpenOption>().value_or(Lobby::OpenOption());
}

void AskToQuit() {
    using View::Pop::Popup;

    const auto params = Engine::MakeShared<View::Pop::NoticePopup::Params>();
    params->title = Locale::Get(LOCALE_QUIT_TITLE, "NOTICE_");
    params->message = Locale::Get(LOCALE_QUIT_MESSAGE, "ARE YOU SURE QUIT APPLICATION?_");
    params->btnOkText = Locale::Get(LOCALE_QUIT_OK, "QUIT_");
    params->btnCancelText = Locale::Get(LOCALE_QUIT_CANCEL, "CANCEL_");
    // Back on the popup only releases it; quitting takes a result with isOk set.
    params->onBackOverrideExternal = [](Popup& popup) { popup.Release(); };
    Popup::Open("SystemPopup2Btn", params, [](const Shared<Popup::Result>& result) {
        if (result->isOk) Model::Service::App::Quit();
    });
}

}  // namespace

// Defined here and not in the header, where LobbyPacks and LobbyLeague are only declared:
// destroying the unique_ptrs needs the complete types.
Lobby::Lobby() = default;
Lobby::~Lobby() = default;

void Lobby::OnOpen(const Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    openOptions_ = ToOptions(openArg);

    Ext::Quelt3D::SleepTimeoutWrapper::SetSystemSetting();
    SetIsEnableBackButton(true);
    BgmManager::PlayRandom(/*solo=*/false, /*isPreview=*/false);
    View()->activeOptimizer->Optimize(true);
    View()->activeOptimizer->Optimize(false);

    // Both helpers must exist before the observers and events below are attached, because the
    // handlers use them without a null check.
    packs_ = std::make_unique<LobbyPacks>(*View()->selectTourPage);
    league_ = std::make_unique<LobbyLeague>(*View());
    Observer::Add("tour.updatepack", {this, &Lobby::OnUpdateTourPack});
    Observer::Add<bool>("account.subscribing", {this, &Lobby::OnUpdateSubscription});
    Observer::Add<std::string>("store.purchased", {this, &Lobby::OnPurchased});
    BindMainPage();
    BindSelectPage();
    BindLeaguePage();

    HideView();
    packs_->ResetSelectTourViewDatas();
    Analyst::ViewedContent(Analyst::ViewedContentType::Menu);
    // Has to come last. A check with nothing to do enters the next one at once, so several of
    // them, up to the league's, can run inside this call and need the helpers, bindings and hidden
    // view in place.
    SetStateCheckTutorial();
}

void Lobby::OnClose(PresentType nextPresent) {
    // The removals mirror the additions in OnOpen by name, argument type and method; an observer
    // added there needs its counterpart here, or it stays registered after the lobby closes.
    Observer::Remove("tour.updatepack", {this, &Lobby::OnUpdateTourPack});
    Observer::Remove<bool>("account.subscribing", {this, &Lobby::OnUpdateSubscription});
    Observer::Remove<std::string>("store.purchased", {this, &Lobby::OnPurchased});

    // A link can lead away in the middle of the checks, and the next screen must not inherit their hiding.
    if (std::exchange(hidesView_, false)) Show();
    ContentsPresent::OnClose(nextPresent);
}

// While a check is under way neither state matches, so the back button does nothing until a page
// is showing.
void Lobby::OnBack() {
    if (IsCurrentState(State::SelectPage)) {
        View()->selectTourPage->ResetPosition();
        SetStateMainPage();
    } else if (IsCurrentState(State::MainPage)) {
        AskToQuit();
    }
}

void Lobby::SetStateMainPage() {
    SetState(State::MainPage);
    View()->SetState(LobbyView::State::MainPage);
    BackgroundAnimateImage::SetBackground(Background::Basic);
    ShowView();
    // The exchange uses the option up, so coming back from the select page later shows the top
    // view and does not open the info again.
    if (std::exchange(openOptions_.goToInfo, {}).value_or(false)) {
        Helper::MyInfoController::Open(/*async=*/false);
        Helper::MyInfoController::SetPrevTopViewActivate(true);
    } else {
        View::Common::TopView::Show(true);
    }

    // Starting the clock on entry puts the first deadline check a full 60 seconds later: entered
    // at 100, it is due at 160.
    lastLeagueCheck_ = Engine::Time::RealNow();
    AddStateTask({this, &Lobby::WatchLeagueFromMainPage});
}

void Lobby::SetStateSelectPage(int focus) {
    SetState(State::SelectPage);
    View()->SetState(LobbyView::State::SelectPage);
    BackgroundAnimateImage::SetBackground(Background::TourPack);
    ShowView();
    View::Common::TopView::Show(true);

    // The rows are rebuilt before the focus is set, since the focus is an index into them. A pack
    // that was not found arrives as -1 and becomes 0, the first pack.
    packs_->ResetSelectTourViewDatas();
    View()->selectTourPage->SetFocus(std::max(0, focus), /*anim=*/false, /*outOfFocus=*/true);
    // Entering the page counts as having seen every new pack. ShowView has already drawn the
    // notices from the earlier count, so they are refreshed once more.
    if (Tour::GetNewPackageCount() > 0) {
        Tour::AddSeenAllPackages(Account::GetUserObjectId());
        UpdateNotice();
    }

    // An expired league restarts the checks with this page still visible. The open options are
    // empty by then, so the checks end on the main page and not back here.
    AddStateTask([this] {
        if (IsWatching() && LeagueFlowController::IsExpired()) SetStateCheckIap(/*hidePresent=*/false);
    });
}

// Expiry is looked at on each run of the task, while the check for a league that is about to
// finish is limited to one a minute. Only expiry hides the lobby for the checks that follow.
void Lobby::WatchLeagueFromMainPage() {
    if (!IsWatching()) return;
    if (LeagueFlowController::IsExpired()) return SetStateCheckIap(/*hidePresent=*/true);

    const float now = Engine::Time::RealNow();
    if (now - lastLeagueCheck_ < DEADLINE_CHECK_SECONDS) return;
    // Returning before the clock is stamped means that a check already due is made as soon as the
    // page turns to MyLeague.
    if (View()->leaguePage->GetState() != LeaguePage::State::MyLeague) return;

    // Stamped before the request, so that the following runs don't send another while the answer
    // is awaited.
    lastLeagueCheck_ = now;
    LeagueFeed::CheckAlmostFinish([this](int /*phase*/, bool almostFinished) {
        if (almostFinished) SetStateCheckIap(/*hidePresent=*/false);
    });
}

// The flag keeps the lobby to a single hide count. A retry of the post message check, for
// instance, calls this a second time, yet the one Show in ShowView still balances it.
void Lobby::HideView() {
    if (!std::exchange(hidesView_, true)) Hide();
}

// Called on entering either page, whether or not the view was hidden. Moving between the pages
// finds the flag clear and skips Show, as an extra one would upset the count.
void Lobby::ShowView() {
    if (std::exchange(hidesView_, false)) Show();
    // The screen before may have left by a fade-out, as Leave does, and its cover would otherwise
    // stay over the lobby.
    if (View::Fade::IsActive()) View::Fade::In(FADE_IN_SECONDS);
    UpdateNotice();
    isIdle_ = true;
}

void Lobby::BindMainPage() {
    using Event = LobbyMainPage::Event;

    // Drops the event's number and value, which none of the main page's handlers need.
    const auto bind = [this](View::BaseView& view, auto event, Engine::Action action) {
        view.BindEvent(event, {this, [action](int, const Value&) { action(); }});
    };
    bind(*View(), LobbyView::BaseEvent::Show, [this] { UpdateNotice(); });

    LobbyMainPage& page = *View()->mainPage;
    page.TaskBar().SetButtonsText(TaskBarTexts());
    // The last played pack may not be in the list; SetStateSelectPage then falls back to the first
    // one.
    bind(page, Event::Tour, [this] { SetStateSelectPage(packs_->IndexOf(Account::LastPlayedPackageCode())); });
    bind(page, Event::Collection, [this] { Leave(PresentType::Of<CollectionPlay>()); });
    bind(page, Event::League, [this] { Leave(PresentType::Of<LeaguePlay>()); });
    // UpdateNotice goes along as the callback, because the player's visit there can change the
    // number of new pianos. The postbox below gets it for its messages.
    bind(page, Event::Piano,
         [this] { Helper::PianoInventoryController::OpenAndShow({}, {this, &Lobby::UpdateNotice}); });
    bind(page, Event::Post, [this] { Helper::PostboxController::Open({this, &Lobby::UpdateNotice}); });
    bind(page, Event::Info, [] { Helper::MyInfoController::Open(/*async=*/true); });
    bind(page, Event::Shop, [] { Helper::ShopController::Open(Helper::ShopController::Category::Subscription); });
}

void Lobby::BindSelectPage() {
    using Event = SelectTourPage::Event;

    SelectTourPage& page = *View()->selectTourPage;
    page.BindEvent(Event::Next, {this, [this](int, const Value& index) { OnSelectTourPack(index.As<int>()); }});
    page.BindEvent(Event::Back, {this, [this](int, const Value&) { SetStateMainPage(); }});
    page.BindEvent(Event::SelectPack, {this, [this](int, const Value& index) { OnTapPack(index.As<int>()); }});
    // The focus is also set outside the select page, as when OnUpdateTourPack runs on the main
    // page, and such a change must not reach ShowFocus.
    page.BindEvent(Event::DetectNextFocus, {this, [this](int, const Value& index) {
                                                if (IsCurrentState(State::SelectPage))
                                                    packs_->ShowFocus(index.As<int>());
                                            }});
}

void Lobby::BindLeaguePage() {
    using Event = LeaguePage::Event;

    LeaguePage& page = *View()->leaguePage;
    page.BindEvent(Event::SelectFeed, {this, [this](int, const Value& index) { league_->ReadFeed(index.As<int>()); }});
    page.BindEvent(Event::LeagueStart, {this, [this](int, const Value&) { Leave(PresentType::Of<LeaguePlay>()); }});
    page.BindEvent(Event::SelectLeagueComposer,
                   {this, [this](int, const Value& index) { OnSelectLeagueComposer(index.As<int>()); }});
}

// The index is resolved against the schedule as it is now, and the composer's code is passed on,
// which stays right if the places change. Without a schedule or a composer at that place the tap
// does nothing.
void Lobby::OnSelectLeagueComposer(int index) {
    const Shared<LeagueSchedule> schedule = LeagueSchedule::CurrentSchedule();
    if (const Shared<Composer> composer = schedule ? schedule->GetComposerAtIndex(index) : nullptr) {
        Leave(PresentType::Of<LeaguePlay>(), LeaguePlay::OpenOptions{.selectComposerCode = composer->Code()});
    }
}

// The first tap on a pack brings it into focus and the next one enters it: with pack 2 selected, a
// tap on 4 scrolls there, and another tap on 4 opens it.
void Lobby::OnTapPack(int index) {
    if (index == View()->selectTourPage->SelectedIndex()) {
        OnSelectTourPack(index);
    } else {
        View()->selectTourPage->SetFocus(index, /*anim=*/true, /*outOfFocus=*/true);
    }
}

// The tour in progress is looked up before the purchase is considered, so a pack without one is
// logged and neither sold nor opened.
void Lobby::OnSelectTourPack(int index) {
    const auto pack = packs_->At(index);
    if (!pack) return;

    const auto stage = pack->GetProgressingTour();
    if (!stage) {
        Engine::Log::Error(Engine::Format("LOBBY:TOURPACK:PROGRESSING_TOUR_IS_EMPTY:PACK_IDX:{0}", index));
        return;
    }

    if (!pack->IsPlayable()) {
        LobbyPacks::PlayCoverMusic(pack);
        // The callback passes the code and not the index, since the list is rebuilt after the
        // purchase and the pack may have moved.
        Helper::TourPassHelper::PurchaseTourPackOrVip(pack, {}, {this, [this, pack] { OnPackBought(pack->Code()); }});
        return;
    }

    // The options point at the tour in progress, so that the next screen can open on its pack,
    // category and stage.
    const TourPlay::OpenOptions options{.packId = stage->PackageId(),
                                        .selectedCategory = TourPlay::ToCategory(stage->GetPatternType()),
                                        .lastTourCode = stage->Code()};
    Leave(PresentType::Of<TourPlay>(), options, SHORT_WAIT_SECONDS);
}

void Lobby::Leave(PresentType next, Value openArg, float indicatorDelay) {
    // Cleared before the fade starts, or the page's task could find the league expired and begin
    // the checks while the lobby is already leaving.
    isIdle_ = false;
    // BeginBusy returns the action that ends the busy state, and the transition receives it to
    // call in its own time.
    SetStateGotoNextPresentWithFO(next, FADE_OUT_SECONDS, std::move(openArg), nullptr,
                                  Helper::BeginBusy(indicatorDelay));
}

void Lobby::UpdateNotice() {
    // Other controllers hold this method as a callback and may call it when the lobby has no view
    // any more.
    if (!View()) return;

    auto& bar = View()->mainPage->TaskBar();
    bar.SetPianoNotice(PianoItem::GetNewPianoCount() > 0);
    bar.SetPostNotice(PostMessage::GetNewMessageCount() > 0);
    bar.SetTourNotice(Tour::GetNewPackageCount() > 0);
    packs_->ResetSelectTourLayout();
}

// Rebuilds the rows and then sets the same index again, so the player keeps their place.
// Subscription changes come here too.
void Lobby::OnUpdateTourPack() {
    if (!View()) return;

    SelectTourPage& page = *View()->selectTourPage;
    packs_->ResetSelectTourViewDatas();
    page.SetFocus(page.SelectedIndex(), /*anim=*/false, /*outOfFocus=*/false);
}

// Any purchase refreshes the notices, but only the category "vip", compared exactly and in lower
// case, rebuilds the packs and closes the tour pass.
void Lobby::OnPurchased(std::string lowerProductCategory) {
    UpdateNotice();
    if (lowerProductCategory != "vip") return;

    OnUpdateTourPack();
    Helper::TourPassController::Close(/*force=*/true);
}

void Lobby::OnPackBought(int64_t packCode) {
    if (!View()) return;

    packs_->ResetSelectTourViewDatas();
    // The index is looked up only after the rebuild above; one taken earlier could point at
    // another pack.
    View()->selectTourPage->SetFocus(packs_->IndexOf(packCode), /*anim=*/false, /*outOfFocus=*/true);
    UpdateNotice();
    Helper::TourPassController::Close(/*force=*/true);
    BackgroundAnimateImage::SetBackground(Background::TourPack);
}

}  // namespace Program::Presents
