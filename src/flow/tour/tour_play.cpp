/*
 * Runs the tour screen as a chain of states. OnOpen hides the screen, picks the package and starts
 * two controllers; then come the gift check, the ranking page, a wait for the controllers, and the
 * main page, with the detail page on top if asked for. A change of category goes back to the
 * ranking page and from there straight to the main page. The selected index in each category's
 * page data says which stage is current, while Game carries the pattern type, tour code and
 * ranking group between the steps. Purchases rebuild the data of all categories.
 */
#include "flow/tour/tour_play.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/music/music.h"
#include "content/session/tour_game.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/composer_stat/composer_stat_detail_controller.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "controllers/ranking/ranking_helper.h"
#include "controllers/tour_pass/tour_pass_controller.h"
#include "controllers/tour_pass/tour_pass_helper.h"
#include "core/analytics/analyst.h"
#include "core/observer/observer.h"
#include "flow/lobby/lobby.h"
#include "flow/mode_steps.h"
#include "flow/tour/tour_page_datas.h"
#include "screens/top_bar/top_view.h"
#include "screens/tour/tour_main_page.h"
#include "toolkit/engine/sleep_timeout_wrapper.h"
#include "views/background/background_animate_image.h"
#include "views/overlays/fade.h"
#include "views/popups/view_helper.h"

namespace Program::Presents {

namespace Models = Model::Service::Content;
namespace ModeSteps = Helper::ModeSteps;
using Core::Observer;
using Engine::Action;
using Engine::Shared;
using Engine::Value;
using Helper::PlayDetailPageController;
using Model::Domain::Type::PatternType;
using Model::Domain::Type::Analytics::ViewedContentType;
using Model::Service::Implement::Analyst;
using Models::Game;
using Models::Locale;
using Program::View::BackgroundAnimateImage;
using Program::View::Content::TourPlayView;
using Program::View::Content::TourPlay::TourMainPage;

namespace {

constexpr int64_t LEVEL_TEXT = 9000000;
constexpr int64_t MISSION_TEXT = 14000004;
constexpr int64_t REWARD_TEXT = 14000005;
constexpr int64_t SELECT_TEXT = 14000009;
constexpr int64_t TOUR_PASS_TEXT = 14000011;
constexpr int64_t UNLOCK_TEXT = 14000013;

constexpr const char* SUBSCRIBING = "account.subscribing";
constexpr const char* PURCHASED = "store.purchased";

constexpr float BACK_FADE_SECONDS = 0.125f;
/// The lists take this long to settle.
constexpr int FRAMES_BEFORE_REVEAL = 3;

using Category = TourPlay::Category;
using Background = BackgroundAnimateImage::Background;

// One row ties a category to its counterparts in the other enumerations, so a lookup by one field
// gives the rest. The names differ in places: Technical goes with PatternType::Hard.
struct CategoryTraits {
    Category category;
    PatternType patternType;
    TourMainPage::Category tab;
    Background background;
    ViewedContentType viewed;
};

// Easy has to stay first, because TraitsBy falls back on the front row.
constexpr std::array<CategoryTraits, 4> CATEGORIES{{
    {Category::Easy, PatternType::Easy, TourMainPage::Category::Easy, Background::Easy, ViewedContentType::TourPlay},
    {Category::Normal, PatternType::Normal, TourMainPage::Category::Normal, Background::Normal,
     ViewedContentType::TourNormal},
    {Category::Technical, PatternType::Hard, TourMainPage::Category::Technical, Background::Technical,
     ViewedContentType::TourTechnical},
    {Category::Master, PatternType::Master, TourMainPage::Category::Master, Background::Master,
     ViewedContentType::TourMaster},
}};

/// Easy's for a value that no category has.
template <class Key>
const CategoryTraits& TraitsBy(Key CategoryTraits::* field, Key value) {
    // The member pointer serves as the projection, so the search compares just that field of each
    // row. PatternType::Hard finds the Technical row; Category::MaxNum finds none and gives Easy.
    const auto found = std::ranges::find(CATEGORIES, value, field);
    return found == CATEGORIES.end() ? CATEGORIES.front() : *found;
}

const CategoryTraits& TraitsOf(Category category) {
    return TraitsBy(&CategoryTraits::category, category);
}

void FadeInAndListen() {
    ModeSteps::Uncover();
    Core::Present::SetIsEnableBackButton(true);
}

}  // namespace

Category TourPlay::ToCategory(PatternType type) {
    return TraitsBy(&CategoryTraits::patternType, type).category;
}

PatternType TourPlay::ToPatternType(Category category) {
    return TraitsOf(category).patternType;
}

// Opening and closing.

void TourPlay::OnOpen(const Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    // Paired with a single Show, made by the first Reveal or, if that was not reached, by OnClose.
    Hide();

    openOptions_ = openArg.As<OpenOptions>();
    package_ = Tour::GetPackage(openOptions_.packId);
    // An unknown pack code opens the first package instead. This must be settled before
    // SetCategory, which builds page data from package_.
    if (!package_) package_ = Tour::GetPackageAtIndex(0);
    SetCategory(openOptions_.selectedCategory.value_or(ToCategory(Game::GetPatternType())));

    Ext::Quelt3D::SleepTimeoutWrapper::SetSystemSetting();
    SetIsEnableBackButton(false);
    Program::View::Common::TopView::Show(true);
    BackgroundAnimateImage::Play(true);
    BackgroundAnimateImage::SetAnimate(true);

    // OnClose removes these with the same keys and handlers, so a change here has to be repeated
    // there.
    Observer::Add<bool>(SUBSCRIBING, {this, &TourPlay::OnSubscribing});
    Observer::Add<std::string>(PURCHASED, {this, &TourPlay::OnPurchased});

    SetUpView();
    BindViewEvents();
    // The controllers report through two flags that SetStateLoadMainPage waits for, so they can
    // load during the gift check and the ranking request.
    OpenControllers();
    SetStateCheckWelcomeGift();
}

void TourPlay::OnClose(Core::PresentType nextPresent) {
    Helper::ComposerStatDetailController::Close();
    PlayDetailPageController::Close();
    Observer::Remove<bool>(SUBSCRIBING, {this, &TourPlay::OnSubscribing});
    Observer::Remove<std::string>(PURCHASED, {this, &TourPlay::OnPurchased});

    // A link can lead away before the screen has been revealed, and the next must not inherit its hiding.
    if (!isRevealed_) Show();
    ContentsPresent::OnClose(nextPresent);
}

void TourPlay::OnBack() {
    // The code comes from package_ and not from the open options, as the fallback in OnOpen may
    // have chosen another pack.
    SetStateGotoNextPresentWithFO(Core::PresentType::Of<Lobby>(), BACK_FADE_SECONDS,
                                  Lobby::OpenOption{.selectedTourPackId = package_->Code()});
}

void TourPlay::SetUpView() {
    TourMainPage& page = *View()->MainPage();
    auto& cards = *page.tourScrollView;
    cards.conditionTitle = Locale::Get(MISSION_TEXT, "MISSION_");
    cards.rewardTitle = Locale::Get(REWARD_TEXT, "REWARD_");
    cards.buttonText = Locale::Get(SELECT_TEXT, "SELECT_");
    cards.unlockButtonText = Locale::Get(UNLOCK_TEXT, "UNLOCK_");
    cards.unlockPackConditionText = Locale::Get(TOUR_PASS_TEXT, "TOUR PASS_");
    cards.composerStatText = Locale::Get(LEVEL_TEXT, "LEVEL_");

    for (const auto& tab : page.categories) tab->SetState(Program::View::Common::PlayCategoryButton::State::Unlocked);
    View()->SetTitle(package_->Name());
    // The lists stay transparent until Reveal sets this to 1, which gives them time to settle.
    View()->SetListCanvasGroup(0);
}

void TourPlay::BindViewEvents() {
    using Event = TourMainPage::Event;

    TourMainPage& page = *View()->MainPage();
    // Handlers receive only the event's value; its leading integer is dropped.
    const auto bind = [&](Event event, auto handler) {
        page.BindEvent(event, {this, [handler](int, const Value& argument) { handler(argument); }});
    };
    // Steps stop at both ends. Of ten stages, a step right from index 9 gives min(10, 9) = 9, and
    // a step left from 0 gives max(0, -1) = 0. The outer max also turns the -1 of an empty list
    // into 0.
    const auto moveBy = [this](int step) {
        const PageDatas stages = GetViewDatas(category_);
        SetFocus(std::max(0, std::min(stages->SelectedIndex() + step, stages->Count() - 1)));
    };

    View()->BindEvent(TourPlayView::Event::Back, {this, [this](int, const Value&) { OnBack(); }});
    bind(Event::Category, [this](const Value& tab) {
        // The category changes at once, but the view gets its pages only in SetStateMainPage,
        // after the ranking has loaded.
        SetCategory(TraitsBy(&CategoryTraits::tab, tab.As<TourMainPage::Category>()).category);
        SetStateLoadRankingPage({this, &TourPlay::SetStateMainPage});
    });
    bind(Event::SelectStage, [this](const Value& index) { OnSelectStage(index.As<int>()); });
    bind(Event::SelectProgress, [this](const Value& index) { SetFocus(index.As<int>()); });
    bind(Event::ComposerStat, [this](const Value& index) { ShowComposerStat(index.As<int>()); });
    bind(Event::MoveLeft, [moveBy](const Value&) { moveBy(-1); });
    bind(Event::MoveRight, [moveBy](const Value&) { moveBy(1); });
    page.tourScrollView->onBeginToScroll = {this, &TourPlay::OnChangeStageCompleted};
}

void TourPlay::OpenControllers() {
    Helper::ComposerStatDetailController::Open({this, [this] { composerStatLoaded_ = true; }});
    PlayDetailPageController::SetItemClickListener({this, &TourPlay::OnClickItem});
    PlayDetailPageController::SetNextClickListener({this, &TourPlay::SetStateGameStart});
    PlayDetailPageController::Open(PlayDetailPageController::Situation::Tour,
                                   {this, [this] { detailPageLoaded_ = true; }});
}

// The states.

void TourPlay::SetStateCheckWelcomeGift() {
    SetState(State::CheckWelcomeGift);

    const Action next{this, [this] { SetStateLoadRankingPage({this, &TourPlay::SetStateLoadMainPage}); }};
    ModeSteps::CheckWelcomeGift(next);
}

// `next` decides where the flow continues: opening goes on to SetStateLoadMainPage, a change of
// category directly to SetStateMainPage.
void TourPlay::SetStateLoadRankingPage(Action next) {
    SetState(State::LoadRankingPage);

    const auto loaded = [next](PatternType, const Helper::RankingHelper::Group& group) {
        // The group is stored before `next` runs, because SetStateDetailPage reads it back from
        // Game.
        Game::SetShortRankingGroup(group);
        next();
    };
    Helper::RankingHelper::LoadTotalRankingPage(false, false, false, 0, package_->Code(), ToPatternType(category_),
                                                {this, loaded});
}

void TourPlay::SetStateLoadMainPage() {
    SetState(State::LoadMainPage);
    // Polling suits two callbacks that may come in either order, or even before this state is
    // entered.
    AddStateTask([this] {
        if (composerStatLoaded_ && detailPageLoaded_) OpenFirstPage();
    });
}

void TourPlay::OpenFirstPage() {
    // The detail code takes precedence. lastTourCode is tried only if the first is absent or not
    // found in the current category; if both fail, the default selection stands.
    const bool opensDetail = SelectByCode(openOptions_.gotoDetailPageTourCode);
    if (!opensDetail) SelectByCode(openOptions_.lastTourCode);

    // The main page is made ready either way, for the detail page to return to.
    SetStateMainPage();
    if (opensDetail) SetStateDetailPage();
}

bool TourPlay::SelectByCode(std::optional<int64_t> tourCode) {
    const Shared<Tour> stage = tourCode ? Stages().Get(*tourCode) : nullptr;
    if (!stage) return false;

    Game::SetTourCode(stage->Code());
    // Written straight into the data, since OpenFirstPage calls this before SetStateMainPage hands
    // that data to the view.
    GetViewDatas(category_)->SetSelectedIndex(stage->Index());
    return true;
}

void TourPlay::SetStateMainPage() {
    SetState(State::MainPage);
    View()->SetState(TourPlayView::State::MainPage);

    const CategoryTraits& traits = TraitsOf(category_);
    // OnOpen reads this value back when it is given no category.
    Game::SetPatternType(traits.patternType);
    BackgroundAnimateImage::SetBackground(traits.background);
    View()->ResetViewDatas(GetViewDatas(category_));
    View()->MainPage()->SetSelectedCategory(traits.tab);
    UpdateStarCount();
    Analyst::ViewedContent(traits.viewed);

    // The counter lives in the task, so each entry into the state counts from 0 and reveals on the
    // third run.
    AddStateTask([this, frames = 0]() mutable {
        if (++frames == FRAMES_BEFORE_REVEAL) Reveal();
    });
}

void TourPlay::Reveal() {
    // Reveal runs again after each change of category and for the detail page, but the exchange
    // returns false only once. Further calls of Show would upset its balance with the Hide in
    // OnOpen.
    if (!std::exchange(isRevealed_, true)) Show();
    View()->SetListCanvasGroup(1);
    ClearStateTask();
    FadeInAndListen();
}

void TourPlay::SetStateDetailPage() {
    const Shared<Tour> stage = SelectedStage();
    // Leaving before SetState keeps the current state, so during opening the main page still
    // reveals itself after its frames.
    if (!stage) return;

    SetState(State::DetailPage);
    // SetStateGameStart and OnClickItem look the stage up by this code, not by the selected index.
    Game::SetTourCode(stage->Code());
    PlayDetailPageController::ShowTour(Game::ShortRankingGroup(), GetViewDatas(category_)->Item(stage->Index()),
                                       stage->GetPattern());
    Reveal();
}

void TourPlay::SetStateGameStart() {
    using Result = Models::TourGame::PlayResult;

    SetState(State::GameStart);
    // Reported before the content check, so an attempt that stops there is counted too.
    Analyst::ViewedContent(ViewedContentType::TourPlayTryIngame);

    const Shared<Tour> stage = Stages().Get(Game::TourCode());
    if (!ModeSteps::ContentOpens({stage->GetPattern()})) return;

    // The method hands itself over as a callback and may thus run again from the top, so nothing
    // in it may rely on being the first attempt.
    const auto answered =
        ModeSteps::AwaitStart<Result>(ViewedContentType::TourPlayIngame, {this, &TourPlay::SetStateGameStart});
    Models::TourGame::Start(stage, ModeSteps::ChosenItems(), {this, answered});
}

// Browsing.

void TourPlay::SetCategory(Category category) {
    // Going through the traits turns a value without a row, such as MaxNum, into Easy. That keeps
    // category_ a valid index into viewDatas_.
    category_ = TraitsOf(category).category;
    // Without force, a category already built keeps its pages and its selected stage when the
    // player returns to it.
    ResetTargetViewDatas(category_, false, {});
}

void TourPlay::SetFocus(int index) {
    View()->MainPage()->SetActiveStageProgress(index, true);
}

void TourPlay::OnChangeStageCompleted(int index) {
    if (!View()) return;

    View()->MainPage()->SelectStageProgress(index, true);
    if (const Shared<Tour> stage = SelectedStage()) {
        Models::BgmManager::Play(stage->GetMusic()->UnsafeRawAccess(), /*solo=*/true, /*isPreview=*/true);
    }
}

void TourPlay::OnSelectStage(int index) {
    // In a pack that is not playable, pressing a card leads to the purchase instead of the detail
    // page.
    if (!package_->IsPlayable()) {
        Helper::TourPassHelper::PurchaseTourPackOrVip(package_, {this, &TourPlay::UpdateTours}, {});
        return;
    }

    // A card can be pressed while it is still sliding away.
    if (index != GetViewDatas(category_)->SelectedIndex()) SetFocus(index);
    SetStateDetailPage();
}

void TourPlay::ShowComposerStat(int index) {
    const Shared<Tour> stage = Stages().GetAtIndex(index);
    const Shared<Models::Music> music = stage ? stage->GetMusic() : nullptr;
    if (music) Helper::ComposerStatDetailController::Show(music->GetComposer());
}

void TourPlay::OnClickItem(int index, bool use) {
    // On Master the first button stands for the item that is not available there.
    const int item = category_ == Category::Master ? index - 1 : index;
    // The button keeps its own index and only the item is shifted: on Master, button 1 stands for
    // item 0, elsewhere for item 1.
    ModeSteps::ChooseItem(index, Stages().Get(Game::TourCode())->GetItem(item), use);
}

void TourPlay::UpdateStarCount() {
    auto& label = *View()->MainPage()->currentMax;
    label.SetCurrent(std::to_string(Stages().QueryCollectedStarCount()));
    label.SetMax(std::to_string(Stages().MaxStarCount()));
}

// Keeping up with purchases.

void TourPlay::OnSubscribing(bool) {
    UpdateTours();
}

void TourPlay::OnPurchased(std::string category) {
    if (category == "tourpack") UpdateTours();
}

void TourPlay::UpdateTours() {
    Helper::TourPassController::Close();

    // The busy state begins as this callback is created, before the update is requested. It ends
    // ahead of the view check, so a closed view does not keep it going. The result is not looked
    // at: the pages are rebuilt either way.
    const auto updated = [this, endBusy = Helper::BeginBusy()](Tour::UpdateResult) {
        endBusy();
        if (!View()) return;

        package_ = Tour::GetPackage(package_->Code());
        for (const CategoryTraits& each : CATEGORIES) {
            const PageDatas before = GetViewDatas(each.category);
            // All categories are forced, since SetCategory would otherwise keep their old pages.
            // The former selection is passed on to keep the player's place; a category not built
            // before has none and selects the stage reached.
            ResetTargetViewDatas(each.category, true, before ? std::optional(before->SelectedIndex()) : std::nullopt);
        }
        View()->ResetViewDatas(GetViewDatas(category_));
        UpdateStarCount();
    };
    Tour::Update({this, updated});
}

void TourPlay::ResetTargetViewDatas(Category category, bool force, std::optional<int> focus) {
    PageDatas& datas = viewDatas_[static_cast<size_t>(category)];
    datas = Helper::TourPageDatas::DoResetViewDatas(datas, *package_, *package_->GetTours(ToPatternType(category)),
                                                    force, focus);
}

TourPlay::PageDatas TourPlay::GetViewDatas(Category category) const {
    return viewDatas_[static_cast<size_t>(category)];
}

Models::TourList& TourPlay::Stages() const {
    return *package_->GetTours(ToPatternType(category_));
}

Shared<Models::Tour> TourPlay::SelectedStage() const {
    // Pages are added in the order of the stage list, so a page's index also finds its stage.
    return Stages().GetAtIndex(GetViewDatas(category_)->SelectedIndex());
}

}  // namespace Program::Presents
