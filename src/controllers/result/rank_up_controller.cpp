/*
 * Keeps one ranking popup loaded but hidden, and shows it with fresh figures on request. Open
 * loads and builds it into the shared state. The two ranking methods pass a small fill-in function
 * to Show, which updates the one parameter object and makes the popup visible; Hide takes it away
 * and runs the end callback. Close hides it, cancels the load and releases the popup, so another
 * Open is needed afterwards. The league popup stands apart: it is opened anew for each call and
 * uses none of this state.
 */
#include "controllers/result/rank_up_controller.h"

#include "audio/players/sound_fx.h"
#include "content/music/music.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/app/app_sound.h"
#include "flow/convert_helper.h"
#include "foundation/async/cancellable_signal.h"
#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "screens/top_bar/top_view.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Action;
using Engine::Format;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using Model::Service::App;
using Model::Service::Implement::Analyst;
using View::Common::TopView;
using View::Pop::Popup;
using View::Pop::Content::RankUpPopup;

namespace {

constexpr const char* CLOSE_KEY = "present.helper.rankupcontroller";

constexpr int64_t MY_RANKING_TEXT = 17003003;
constexpr int64_t SCORE_TEXT = 17003004;
constexpr int64_t RANK_CHANGE_TEXT = 17003006;
constexpr int64_t SCORE_CHANGE_TEXT = 17003007;
constexpr int64_t TOP_PERCENT_FORMAT = 17003009;
constexpr int64_t TOUR_RANKING_TEXT = 17013001;
constexpr int64_t TOTAL_SCORE_TEXT = 17013006;
constexpr int64_t OK_TEXT = 17013012;
constexpr int64_t LEAGUE_TITLE = 20003000;
constexpr int64_t LEAGUE_NAME_FORMAT = 20003001;
constexpr int64_t LEAGUE_OK_TEXT = 20003002;
constexpr int64_t LEAGUE_RANK_FORMAT = 20020008;

// The single run that the static methods share. `opening` is set before the load and `view` after
// it, so the controller can count as opened while Show still has no popup to work with.
struct {
    Shared<CancellableSignal> opening;  ///< Null while closed.
    Ref<RankUpPopup> view;
    Shared<RankUpPopup::Params> viewParams;
    bool isShown = false;
    Action endCallback;
} state;

Shared<RankUpPopup::Params> MakeParams() {
    const auto p = MakeShared<RankUpPopup::Params>();
    p->btnOkText = Locale::Get(OK_TEXT, "OK_");
    p->managed = p->recycle = false;
    // The button goes through Hide, which runs the end callback but keeps the popup in
    // `state.view` for another Show.
    p->onClickOverrideExternal = [](Popup&, const Ref<Engine::Node>&) {
        RankUpController::Hide();
        return false;
    };
    return p;
}

// The gain is grouped by thousands: "RANK" with 1200 gives "RANK  1,200".
std::string ChangeLine(const std::string& caption, int64_t gain) {
    return Format("{0}  {1}", caption, Ext::String::StringExtension::ToCommaSeparatedStringL(gain));
}

void RefreshBasic(RankUpPopup::Params& p, const RankUpController::Change& change) {
    p.myRankingText = Locale::Get(MY_RANKING_TEXT, "MY RANKING_");
    // The percentage is never shown below 1: 0 gives "TOP 1%_", and 7 gives "TOP 7%_".
    p.outOfRank = Format(Locale::Get(TOP_PERCENT_FORMAT, "TOP {0}%_"), std::max(1, change.next->CeilPercent()));
    p.rank = change.next->Rank();
    p.score = change.next->Score();

    // A change needs both an earlier result and an earlier rank. Whoever passes `prevResult` must
    // pass `nextResult` too, as it is read below. On the early return the two change texts keep
    // the values of an earlier show, because the parameter object is reused; this flag says
    // whether they count.
    p.isShowChange = change.prevResult && !change.prev->IsUnRanked();
    if (!p.isShowChange) return;

    // A smaller rank is the better one, so the new rank is taken from the old: 120 to 95 gives 25.
    p.changeRank = ChangeLine(Locale::Get(RANK_CHANGE_TEXT, "RANK"), change.prev->Rank() - change.next->Rank());
    // The score runs the other way, new minus old: 900 after 850 gives 50. It is widened to 64
    // bits before the subtraction.
    p.changeScore = ChangeLine(Locale::Get(SCORE_CHANGE_TEXT, "SCORE"),
                               int64_t{change.nextResult->TotalScore()} - change.prevResult->totalScore);
}

}  // namespace

void RankUpController::Open(Action onLoaded) {
    if (IsOpened()) return onLoaded();

    // Set before the load begins, since this pointer is what IsOpened tests.
    state.opening = MakeShared<CancellableSignal>();
    // The end callback is dropped before Close, because Close goes through Hide, which would run
    // it.
    App::AddExtraCloseEvent(CLOSE_KEY, [] {
        state.endCallback = nullptr;
        Close();
    });

    // The busy indicator starts here, when the capture is evaluated, and ends on both ways out: no
    // popup, or a popup that has been built.
    const Action finish = [onLoaded, endBusy = BeginBusy()] {
        endBusy();
        onLoaded();
    };
    Popup::LoadAsync(state.opening, "Content/RankUpPopup", false, [finish](const Ref<Popup>& popup) {
        // The caller goes on after a failed load as well. `view` then stays null, and Show answers
        // with false until the controller is closed and opened again.
        if (!popup) return finish();

        Analyst::ViewedContent(Analyst::ViewedContentType::Ranking);
        state.view = popup.As<RankUpPopup>();
        state.viewParams = MakeParams();
        // Opened once to be built, and hidden again before the caller hears of it. Later shows
        // only refresh it and switch its visibility.
        popup->Open(state.viewParams, {}, [finish](const Ref<Popup>& built) {
            built->SetVisible(false);
            finish();
        });
    });
}

void RankUpController::Close() {
    // The end callback may itself close it.
    Hide();
    // The second check catches a Close made from within Hide, which has already emptied the state.
    if (!IsOpened()) return;

    App::RemoveExtraCloseEvent(CLOSE_KEY);
    CancellableSignal::Cancel(state.opening);
    // The whole state is emptied before the release, so whatever the release sets off finds the
    // controller closed.
    if (const Ref<RankUpPopup> view = std::exchange(state, {}).view) view->Release();
}

bool RankUpController::ShowMusicRanking(const Change& change, Shared<Engine::Sprite> largeComposer,
                                        Action endCallback) {
    // Capturing by reference works because Show runs this function before it returns and does not
    // store it.
    const auto refresh = [&](RankUpPopup::Params& p) {
        const MusicPattern& pattern = *change.next->GetPattern();
        p.state = RankUpPopup::State::Music;
        p.largeComposer = largeComposer;
        p.scoreText = Locale::Get(SCORE_TEXT, "SCORE_");
        p.difficultyData = ConvertHelper::ToDifficultData(pattern);
        p.composerName = pattern.GetMusic()->ComposerName();
        p.musicTitle = pattern.GetMusic()->Title();
    };
    return Show(change, refresh, std::move(endCallback));
}

bool RankUpController::ShowTotalRanking(const Change& change, Action endCallback) {
    const auto refresh = [&](RankUpPopup::Params& p) {
        // The composer and title of an earlier music ranking stay in the parameters; `state` tells
        // the popup which ranking it has.
        p.state = RankUpPopup::State::Total;
        p.difficultyData = {ConvertHelper::ToDiffType(change.next->GetPatternType())};
        p.totalRankText = Locale::Get(TOUR_RANKING_TEXT, "TOUR RANKING_");
        p.scoreText = Locale::Get(TOTAL_SCORE_TEXT, "TOTAL SCORE_");
    };
    return Show(change, refresh, std::move(endCallback));
}

bool RankUpController::Show(const Change& change, const RefreshCommand& refresh, Action endCallback) {
    // This also covers a popup that failed to load or is still loading.
    if (!state.view || !change.prev || !change.next) {
        endCallback();
        return false;
    }

    // The common fields come first, then the particular ones, then Refresh. The popup becomes
    // visible last, so that the figures of the previous show do not appear.
    RefreshBasic(*state.viewParams, change);
    refresh(*state.viewParams);
    state.view->Refresh();

    state.isShown = true;
    state.endCallback = std::move(endCallback);
    TopView::Show(false);
    Vrin::Wrapper::SoundFx::Play(Model::Service::Implement::AppSound::BUILT_IN_SOUNDS, "reward_win.a");
    state.view->SetVisible(true);
    return true;
}

void RankUpController::Hide() {
    // Clearing the flag as it is read makes a second call do nothing, so the end callback runs
    // once per show.
    if (!std::exchange(state.isShown, false)) return;

    TopView::Show(true);
    if (state.view) state.view->SetVisible(false);
    // The callback is taken out of the state before it runs. It may show the popup again, and the
    // new callback it stores is not wiped.
    std::exchange(state.endCallback, nullptr)();
}

Ref<RankUpPopup> RankUpController::GetView() {
    return state.view;
}

bool RankUpController::IsOpened() {
    return state.opening != nullptr;
}

bool RankUpController::IsShown() {
    return state.isShown;
}

void RankUpController::OpenLeagueTotalRankUp(const LeaguePtr& league, int prevIndex, int newIndex,
                                             Action doneCallback) {
    // An unchanged place opens nothing and goes straight on.
    if (prevIndex == newIndex) return doneCallback();

    Popup::Open("Content/LeagueTotalRankUpPopup", GetTotalParam(league, prevIndex, newIndex),
                [doneCallback](const Shared<Popup::Result>&) { doneCallback(); });
}

Shared<RankUpController::LeaguePopup::Params> RankUpController::GetTotalParam(const LeaguePtr& league, int prevIndex,
                                                                              int newIndex) {
    using Move = View::Content::Ranking::LeagueRankingViewData::Result;

    const auto rows = MakeShared<LeagueRankingHelper::Rows>();
    LeagueRankingHelper::SetLeagueRankingViewDatas(league, nullptr, *rows);
    // Index 0 is the top, so a climb runs from the new index down the list to the old one. From 6
    // to 3, row 3 is marked Up and rows 4, 5 and 6, which were overtaken or left, are marked Down.
    // With a new index below the old place the loop does not run, and a missing row is skipped.
    for (int index = newIndex; index <= prevIndex; ++index) {
        if (const auto row = rows->Item(index)) row->rankResult = index == newIndex ? Move::Up : Move::Down;
    }

    const auto p = MakeShared<LeaguePopup::Params>();
    p->rankingViewDatas = rows;
    p->topLabelData = LeagueRankingHelper::GetRankUpTopLabelData();
    p->medalImagePath = league->MedalPath();
    p->tierName = League::TierToString(league->Tier());
    // The rank comes from the player's status in the league and not from `newIndex`, so the league
    // must have that status.
    p->ranking = Format(Locale::Get(LEAGUE_RANK_FORMAT, "Rank {0}"), league->GetMyStatus()->Rank());
    p->title = Locale::Get(LEAGUE_TITLE, "TITLE_");
    p->message = Format(Locale::Get(LEAGUE_NAME_FORMAT, "LEAGUE _ {0}"), p->tierName);
    p->btnOkText = Locale::Get(LEAGUE_OK_TEXT, "OK_");
    return p;
}

}  // namespace Program::Presents::Helper
