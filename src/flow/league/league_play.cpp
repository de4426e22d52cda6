/*
 * Runs the league screen as a chain of states: the league's status, the welcome gift, the composer
 * data, the wait for the overlays, and then the select page or the detail page, from which a game
 * starts. Steps that have to wait take the next state's method as their callback. The choice
 * itself lives in Game, as pattern type, composer index and music code: browsing writes it, and
 * the detail page and the start of a game read it back. Composers are addressed by their page in
 * the current schedule, and ComposerOn and PageOf convert between the two.
 */
#include "flow/league/league_play.h"

#include "content/composers/composer_status.h"
#include "content/game/game.h"
#include "content/league/league_schedule.h"
#include "content/music/music_status.h"
#include "content/session/league_game.h"
#include "content/settings/locale.h"
#include "controllers/composer_page/composer_page_helper.h"
#include "controllers/composer_stat/composer_stat_detail_controller.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "controllers/league/league_flow_controller.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "flow/composer_steps.h"
#include "flow/lobby/lobby.h"
#include "flow/mode_steps.h"
#include "screens/league/league_select_page.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;
using ComposerPageHelper::StatArguments;
using Core::Observer;
using Engine::Shared;
using Engine::Value;
using Model::Domain::Type::Analytics::ViewedContentType;
using Model::Service::Implement::Analyst;
using Program::View::Content::LeaguePlayView;
using Program::View::Content::LeaguePlay::LeagueSelectPage;

namespace {

constexpr int64_t LEAGUE_END_TITLE_TEXT = 20030001;
constexpr int64_t LEAGUE_END_MESSAGE_TEXT = 20030002;
constexpr int64_t BACK_TO_LOBBY_TEXT = 20030003;

constexpr float LEAGUE_END_FADE_SECONDS = 0.125f;

/// Null outside the schedule.
Shared<Composer> ComposerOn(int page) {
    const Shared<LeagueSchedule> schedule = LeagueSchedule::CurrentSchedule();
    return schedule ? schedule->GetComposerAtIndex(page) : nullptr;
}

/// The first for a composer who is not in the league today.
int PageOf(const Shared<Composer>& composer) {
    const Shared<LeagueSchedule> schedule = LeagueSchedule::CurrentSchedule();
    return schedule ? schedule->QueryIndexByComposer(composer) : 0;
}

/// The last piece that is unlocked, or else the one in rotation, or else the first.
int SuggestedMusicIndex(const Shared<Composer>& composer) {
    const Shared<MusicStatus> status = Account::GetMyMusicStatus();
    const int unlocked = status ? status->QueryLastOpenPatternIndexByType(composer, Game::GetPatternType()) : -1;
    // A missing status is treated like a negative answer, as no piece found. 0 is a valid index,
    // the first piece, and must pass. The composer itself must not be null here.
    if (unlocked >= 0) return unlocked;

    const Shared<Music> lent = composer->GetRotationMusic();
    return lent ? lent->CollectableIndex() : 0;
}

}  // namespace

// Opening and closing.

void LeaguePlay::OnOpen(const Value& openArg) {
    ContentsPresent::OnOpen(openArg);
    // Anything other than OpenOptions, or no argument at all, opens the screen with the defaults.
    openOptions_ = openArg.TryAs<OpenOptions>().value_or(OpenOptions());

    ComposerSteps::BeginScreen(Program::View::BackgroundAnimateImage::Background::League, *Page().categories);
    BindViewEvents();
    Analyst::ViewedContent(ViewedContentType::LeaguePlay);

    // Each of these needs its twin in OnClose, with the same key and the same method.
    Observer::Add<bool>(ComposerPageHelper::SUBSCRIBING, {this, &LeaguePlay::OnSubscribing});
    Observer::Add<int64_t>(ComposerPageHelper::ALL_STATS, {this, &LeaguePlay::OnAllStats});
    Observer::Add<StatArguments>(ComposerPageHelper::ONE_STAT, {this, &LeaguePlay::OnOneStat});

    // The controllers are opened before the chain starts, because the LoadSelectPage state waits
    // for the flags that their callbacks set.
    OpenControllers();
    SetStateCheckLeagueStatus();
}

void LeaguePlay::OnClose(Core::PresentType nextPresent) {
    // The observers go first, so that no account update reaches the page while the rest is being
    // closed.
    Observer::Remove<bool>(ComposerPageHelper::SUBSCRIBING, {this, &LeaguePlay::OnSubscribing});
    Observer::Remove<int64_t>(ComposerPageHelper::ALL_STATS, {this, &LeaguePlay::OnAllStats});
    Observer::Remove<StatArguments>(ComposerPageHelper::ONE_STAT, {this, &LeaguePlay::OnOneStat});

    ComposerStatDetailController::Close();
    PlayDetailPageController::Close();
    // If the screen closes before it got as far as a page, the Show that is still due happens
    // here; otherwise this does nothing.
    Reveal();
    ContentsPresent::OnClose(nextPresent);
}

void LeaguePlay::Reveal() {
    // The exchange sets the flag and tests its old value in one step, so the several paths that
    // end in a visible page lead to one Show between them.
    if (!std::exchange(isRevealed_, true)) Show();
}

void LeaguePlay::OnBack() {
    ComposerSteps::GoBackToLobby(*this);
}

void LeaguePlay::BindViewEvents() {
    using Event = LeagueSelectPage::Event;

    // Wraps a handler that takes a plain index into the page's event form. The handler is copied
    // into the delegate, since this local helper is gone by the time an event fires. The events
    // bound through it must carry an int.
    const auto bind = [this](Event event, auto handler) {
        Page().BindEvent(event, {this, [handler](int, const Value& index) { handler(index.As<int>()); }});
    };

    View()->BindEvent(LeaguePlayView::Event::Back, {this, [this](int, const Value&) { OnBack(); }});
    bind(Event::SelectMusic, [this](int index) { SelectMusic(index); });
    bind(Event::SelectSpeaker, [this](int index) { PlayMusic(index); });
    bind(Event::Category, [this](int tab) { SetCategory(ComposerPageHelper::GetPatternType(tab)); });
    bind(Event::SelectComposer, [](int page) { ComposerStatDetailController::Show(ComposerOn(page)); });
    // The page change is taken from the scroll view, so a swipe and a turn made by code can share
    // one handler.
    Page().mainScrollView->onBeginToScroll = {this, &LeaguePlay::OnChangeComposerCompleted};
}

void LeaguePlay::OpenControllers() {
    PlayDetailPageController::SetItemClickListener(&ComposerSteps::OnClickItem);
    PlayDetailPageController::SetNextClickListener({this, &LeaguePlay::SetStateGameStart});
    PlayDetailPageController::Open(PlayDetailPageController::Situation::League,
                                   {this, [this] { detailPageLoaded_ = true; }});
    ComposerStatDetailController::Open({this, [this] { composerDetailLoaded_ = true; }});
}

// The states.

void LeaguePlay::SetStateCheckLeagueStatus() {
    SetState(State::CheckLeagueStatus);

    // The flow's popups would lie under the black that a play leaves behind.
    ModeSteps::Uncover();
    // The callback can come much later, which is why the method it leads to checks the state
    // before it goes on.
    LeagueFlowController::Start(CreateGenericSignal(), {this, &LeaguePlay::SetStateCheckWelcomeGift});
}

void LeaguePlay::SetStateCheckWelcomeGift() {
    // The player may have gone back meanwhile.
    if (!IsCurrentState(State::CheckLeagueStatus)) return;

    SetState(State::CheckWelcomeGift);
    ModeSteps::CheckWelcomeGift({this, &LeaguePlay::SetStateLoadLeagueComposerData});
}

void LeaguePlay::SetStateLoadLeagueComposerData() {
    SetState(State::LoadLeagueComposerData);
    // Master is taken out of the selection before anything is built, because the tab, the
    // suggested piece and the pattern to be played are all derived from this type.
    Game::SetPatternType(ComposerPageHelper::WithoutMaster(Game::GetPatternType()));

    // The composer data has to exist before a page is turned to, since the change handler counts
    // it.
    ResetComposerViewDatas();
    Page().ResetMenuViewDatas(ComposerPageHelper::MakeMenuViewDatas());
    SetCategory(Game::GetPatternType());
    SetStateLoadSelectPage();
}

void LeaguePlay::SetStateLoadSelectPage() {
    SetState(State::LoadSelectPage);
    // The two controllers may finish before this state or during it, in either order. Flags that
    // are tested together cover each case, where a callback alone could have come too early.
    ComposerSteps::AwaitLoading(*this, [this] { return detailPageLoaded_ && composerDetailLoaded_; },
                                {this, &LeaguePlay::OpenFirstPage});
}

void LeaguePlay::OpenFirstPage() {
    const ComposerSteps::Destination destination = ComposerSteps::SelectDestination(openOptions_);

    // The day can have changed during a play.
    const bool isToday = destination.composer && ComposerOn(PageOf(destination.composer)) == destination.composer;
    // -1 asks for no particular piece, so the change handler picks the suggested one.
    if (!isToday) return SetStateSelectPage(-1);
    if (!destination.opensDetail) return SetStateSelectPage(destination.musicIndex);

    // The page is turned first because the detail state looks its piece up with the selected
    // composer.
    TurnToSelectedComposer(destination.musicIndex);
    Reveal();
    SetStateDetailPage();
}

void LeaguePlay::SetStateSelectPage(int musicIndex) {
    SetState(State::SelectPage);
    View()->SetState(LeaguePlayView::State::SelectPage);
    // Turned before Reveal, so that the screen does not first appear on another composer.
    TurnToSelectedComposer(musicIndex);

    Analyst::ViewedContent(ViewedContentType::LeaguePlaySelectMusic);
    // The select and the detail state each add this watch for themselves; the popup still comes
    // once, because the flag in WatchLeagueEnd is shared.
    AddStateTask({this, &LeaguePlay::WatchLeagueEnd});
    Reveal();
}

void LeaguePlay::SetStateDetailPage() {
    SetState(State::DetailPage);
    // Game must hold the code of an existing piece by now, since the result is used without a
    // test. SelectMusic sees to that by previewing the piece before it leads here.
    const Shared<Music> music = Music::GetMusic(Game::MusicCode());
    PlayMusic(music->CollectableIndex());
    PlayDetailPageController::ShowLeague(music->GetComposer());

    Analyst::ViewedContent(ViewedContentType::LeaguePlaySetting);
    AddStateTask({this, &LeaguePlay::WatchLeagueEnd});
}

void LeaguePlay::SetStateGameStart() {
    SetState(State::GameStart);
    Analyst::ViewedContent(ViewedContentType::LeaguePlayTryIngame);
    // On a refusal nothing is started.
    if (!ModeSteps::ContentOpens({Music::GetPatternAtMusicCode(Game::MusicCode(), Game::GetPatternType())})) return;

    // The answer handler is given this same state, so a new attempt goes through the content check
    // again and does not jump straight to the start.
    const auto answered = ModeSteps::AwaitStart<LeagueGame::PlayResult>(ViewedContentType::LeaguePlayIngame,
                                                                        {this, &LeaguePlay::SetStateGameStart});
    LeagueGame::Start(Music::GetMusic(Game::MusicCode()), Game::GetPatternType(), ModeSteps::ChosenItems(),
                      {this, answered});
}

void LeaguePlay::WatchLeagueEnd() {
    // The exchange stands last, so the flag is set only when the screen is shown and the league
    // has expired. Tested earlier, it would use up the one popup before there was a reason for it.
    if (!IsShown() || !LeagueFlowController::IsExpired() || std::exchange(isShownSeasonOffExceptPop_, true)) return;

    const auto answered = [this](const Shared<Program::View::Pop::Popup::Result>& result) {
        // Confirming leads to the lobby with a short fade; any other way out of the popup resets
        // the app, so the player cannot stay in a league that is over.
        if (result->isOk) {
            SetStateGotoNextPresentWithFO(Core::PresentType::Of<Lobby>(), LEAGUE_END_FADE_SECONDS);
        } else {
            Model::Service::App::Reset();
        }
    };
    Model::Service::Implement::ExceptHandler::CustomExcept(
        Locale::Get(LEAGUE_END_TITLE_TEXT, "LEAGUE END"),
        Locale::Get(LEAGUE_END_MESSAGE_TEXT, "Today's league finishes,\nPlease back to lobby."),
        Locale::Get(BACK_TO_LOBBY_TEXT, "BACK TO LOBBY"), "", "", {this, answered});
}

// Browsing.

void LeaguePlay::ResetComposerViewDatas() {
    // The new list is installed before the statuses are tested. Without them the page has an empty
    // list and not a null one, which the change handler could not count.
    Page().composerViewDatas = Engine::MakeShared<LeagueSelectPage::Composers>();

    const Shared<MusicStatus> mstatus = Account::GetMyMusicStatus();
    const Shared<ComposerStatus> cstatus = Account::GetMyComposerStatus();
    if (!mstatus || !cstatus) return;

    ComposerPageHelper::SetLeagueViewDatas(*cstatus, *mstatus, *Page().composerViewDatas, /*rotation=*/true);
    Page().ResetComposerViewDatas();
}

void LeaguePlay::SetCategory(PatternType type) {
    // Game and the tab are set together, because PlayMusic takes the tab it marks from the type in
    // Game.
    Game::SetPatternType(type);
    Page().SetSelectedCategory(ComposerPageHelper::ToCategoryIndex(type));
}

void LeaguePlay::TurnToSelectedComposer(int musicIndex) {
    // Stored before the turn, because the change handler that the turn sets off takes the index
    // from here.
    willPlayMusicIndex_ = musicIndex;
    Page().SetActiveComposer(PageOf(Composer::GetComposerAtIndex(Game::ComposerIndex())), false);
}

void LeaguePlay::OnChangeComposerCompleted(int page) {
    if (!View()) return;

    // With four composers last is 3: page 0 shows only the right arrow, page 3 only the left, and
    // pages 1 and 2 show both. An empty list gives 0 and not -1.
    const int last = std::max(0, Page().composerViewDatas->Count() - 1);
    // This has to come before PlayMusic below, which finds its composer through the page's
    // selection.
    Page().SelectComposer(page);
    Page().arrowL->SetShow(page > 0 || page >= last);
    Page().arrowR->SetShow(page <= 0 || page < last);

    // Taken once and cleared: a wanted index of 4 plays the fifth piece now, and the next swipe
    // gets the suggestion again.
    const int wanted = std::exchange(willPlayMusicIndex_, -1);
    if (const Shared<Composer> composer = ComposerOn(page)) {
        Game::SetComposerIndex(composer->Index());
        PlayMusic(wanted >= 0 ? wanted : SuggestedMusicIndex(composer));
    }
}

void LeaguePlay::PlayMusic(int index) {
    const Shared<Composer> composer = ComposerOn(Page().SelectedComposer());
    const Shared<Music> music = composer ? ComposerPageHelper::Preview(*composer, index) : nullptr;
    // Outside the schedule, or when Preview yields no piece, the earlier choice in Game stays as
    // it was.
    if (!music) return;

    Page().PlayMusic(ComposerPageHelper::ToCategoryIndex(Game::GetPatternType()), music->CollectableIndex());
    Page().mainScrollView->Refresh();
    // This is the code that the detail page and the start of the game read, so the piece previewed
    // last is the one that gets played.
    Game::SetMusicCode(music->Code());
}

void LeaguePlay::SelectMusic(int index) {
    const Shared<Composer> composer = ComposerOn(Page().SelectedComposer());
    const Shared<Music> music = composer ? composer->GetCollectableMusic(index) : nullptr;
    if (!music) return;

    // Previewed before the choice is answered, so that Game already holds this piece if the answer
    // leads to the detail page.
    PlayMusic(index);
    ComposerSteps::AnswerChoice(*this, *music, ComposerPageHelper::IsPlayable(*music, /*rotation=*/true),
                                {this, &LeaguePlay::SetStateDetailPage});
}

// Keeping up with the account.

void LeaguePlay::OnSubscribing(bool) {
    // The observers are added in OnOpen, but the list is made only once the status and gift steps
    // are over, so a message can arrive before there is anything to update.
    if (!View() || !Page().composerViewDatas) return;

    // The previewed piece is the one that the detail page starts, and a membership can be bought from there.
    if (const Shared<Music> music = Music::GetMusic(Game::MusicCode())) willPlayMusicIndex_ = music->CollectableIndex();
    // The list is built anew, not updated in place. If the page reports its composer again on the
    // way, the handler finds the index kept above and does not fall back to the suggestion.
    ResetComposerViewDatas();
}

void LeaguePlay::OnAllStats(int64_t userObjectId) {
    if (!View() || !Page().composerViewDatas) return;

    // The existing entries are changed in place, so a refresh is enough, and the page and the
    // previewed piece stay as they are.
    ComposerPageHelper::UpdateLeagueComposerStat(*Page().composerViewDatas, userObjectId);
    Page().mainScrollView->Refresh();
}

void LeaguePlay::OnOneStat(StatArguments args) {
    if (!View() || !Page().composerViewDatas) return;

    // Works like OnAllStats, but passes on the arguments of a single stat.
    ComposerPageHelper::UpdateSpecificLeagueComposerStat(*Page().composerViewDatas, args);
    Page().mainScrollView->Refresh();
}

}  // namespace Program::Presents
