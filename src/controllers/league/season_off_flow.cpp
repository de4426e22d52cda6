/*
 * Shows the end of a league season as a chain: the final ranking, a refresh of the membership, the
 * promotion or demotion, and last `done`. Both popups are loaded, one after the other and behind a
 * locked wait, before the first of them opens. One shared SeasonEnd, captured by the callbacks,
 * carries the season's data, the popups and `done` along the chain. A popup that is missing or has
 * nothing to show is skipped, and control passes straight on to the next step.
 */
#include "controllers/league/season_off_flow.h"

#include "audio/players/sound_fx.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "controllers/shop/membership_refresh.h"
#include "core/app/app_sound.h"
#include "core/errors/except_handler.h"
#include "core/present/present.h"
#include "screens/league_popups/league_ranking_popups.h"
#include "screens/league_popups/league_tier_change_popup.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace Model::Service::Implement;
using Engine::Action;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using View::Pop::Popup;
using View::Pop::Content::LeagueResultPopup;
using View::Pop::Content::LeagueTierChangePopup;

namespace {

constexpr int64_t LOCALE_RESULT_TITLE = 20007000;
constexpr int64_t LOCALE_RESULT_MESSAGE = 20007001;
constexpr int64_t LOCALE_RESULT_OK = 20007002;
constexpr int64_t LOCALE_PROMOTION_TITLE = 20008000;
constexpr int64_t LOCALE_PROMOTION_MESSAGE = 20008001;
constexpr int64_t LOCALE_DEMOTION_TITLE = 20008002;
constexpr int64_t LOCALE_DEMOTION_MESSAGE = 20008003;
constexpr int64_t LOCALE_TIER_CHANGE_OK = 20008004;

// Lives as long as a callback of the chain holds it. A popup that is null when its step comes
// makes that step skip itself.
struct SeasonEnd : LeagueHelper::SeasonOffData {
    Action done;
    Ref<Popup> resultPopup, tierPopup;
};

// The rows are filled in place into a list made just before. The message takes the tier's name
// where its text has {0}, so "{0} LEAGUE" becomes that name followed by LEAGUE.
Shared<LeagueResultPopup::Params> ResultParams(const Shared<League>& league) {
    const auto p = MakeShared<LeagueResultPopup::Params>();
    p->hideScene = true;
    p->title = Locale::Get(LOCALE_RESULT_TITLE, "RESULT");
    p->message = Engine::Format(Locale::Get(LOCALE_RESULT_MESSAGE, "{0} LEAGUE"), League::TierToString(league->Tier()));
    p->btnOkText = Locale::Get(LOCALE_RESULT_OK, "OK");
    p->promotedCount = LeagueRankingHelper::LeaguePromoteRankRange();
    p->medalPath = league->MedalPath();
    p->rankingTopLabelData = LeagueRankingHelper::GetResultTopLabelData();
    p->rankingViewDatas = MakeShared<LeagueRankingHelper::Rows>();
    LeagueRankingHelper::SetLeagueResultRankingViewDatas(league, nullptr, *p->rankingViewDatas);
    return p;
}

// Needs `myNextTier` to be set and the direction not to be 0, which ShowTierChange checks first:
// the tier is dereferenced here without a test, and a direction of 0 would count as a demotion.
Shared<LeagueTierChangePopup::Params> TierChangeParams(const SeasonEnd& season) {
    using Direction = LeagueTierChangePopup::TierChangeDirection;

    const auto p = MakeShared<LeagueTierChangePopup::Params>();
    if (season.myNextTierDirection > 0) {
        p->tierChangeDirection = Direction::Up;
        p->title = Locale::Get(LOCALE_PROMOTION_TITLE, "PROMOTION");
        p->message = Locale::Get(LOCALE_PROMOTION_MESSAGE, "CONGRATULATIONS");
    } else {
        p->tierChangeDirection = Direction::Down;
        p->title = Locale::Get(LOCALE_DEMOTION_TITLE, "DEMOTION");
        p->message = Locale::Get(LOCALE_DEMOTION_MESSAGE, "CONGRATULATIONS");
    }
    p->hideScene = true;
    p->btnOkText = Locale::Get(LOCALE_TIER_CHANGE_OK, "OK");
    p->prevTiermedalImagePath = season.leagueOld->MedalPath();
    p->nextTierMedalImagePath = League::GetMedalPath(*season.myNextTier);
    p->leagueTierName = League::TierToString(*season.myNextTier);
    return p;
}

// A popup that was loaded but never opened has no closing that would remove it, so its node is
// destroyed by hand. Null is accepted.
void Discard(const Ref<Popup>& unopened) {
    if (unopened) unopened->GetNode().Destroy();
}

void ShowTierChange(const Shared<SeasonEnd>& season) {
    // A tier without a direction is not a change: with `myNextTier` set and a direction of 0 the
    // loaded popup is thrown away and `done` runs at once.
    if (!season->tierPopup || !season->myNextTier || season->myNextTierDirection == 0) {
        Discard(season->tierPopup);
        season->done();
        return;
    }

    // Copies the answer out of the season as a plain bool. A demotion opens without a sound.
    const auto cheer = [promoted = season->myNextTierDirection > 0](const Ref<Popup>&) {
        if (promoted) Vrin::Wrapper::SoundFx::Play(AppSound::BUILT_IN_SOUNDS, "reward_win.a");
    };
    season->tierPopup->Open(
        TierChangeParams(*season), [season](const Shared<Popup::Result>&) { season->done(); }, cheer);
}

/// The season's prize may have been a membership.
void OnResultClosed(const Shared<SeasonEnd>& season) {
    // The tier change waits for the refresh. If that fails, the reason goes to the handler for
    // critical network errors, and the chain is not continued from here.
    RefreshMembership([season] { ShowTierChange(season); },
                      [](const std::string& reason) { ExceptHandler::NetworkExceptWithCritical(reason); });
}

// A total score of 0 or less skips the ranking and, with it, the membership refresh, but a change
// of tier is still shown. The player's own row can be read without a test because
// OpenSeasonOffFlow has turned away groups that lack it.
void ShowResult(const Shared<SeasonEnd>& season) {
    if (!season->resultPopup || season->leagueOld->GetMyStatusUser()->TotalScore() <= 0) {
        Discard(season->resultPopup);
        ShowTierChange(season);
        return;
    }
    season->resultPopup->Open(ResultParams(season->leagueOld),
                              [season](const Shared<Popup::Result>&) { OnResultClosed(season); });
}

}  // namespace

void OpenSeasonOffFlow(const LeagueHelper::SeasonOffData& data, Action done) {
    if (!data.leagueOld || !data.leagueOld->GetMyStatusUser()) {
        done();
        return;
    }

    // The data is copied, since the loads and popups go on after this call has returned and the
    // caller's reference may be gone by then.
    const auto season = MakeShared<SeasonEnd>(SeasonEnd{data, std::move(done), {}, {}});
    const auto signal = Core::Present::CreateGenerationSignal();
    const auto wait = View::Wait::Active(View::Wait::UNTIL_STOPPED, /*locked=*/true);
    const Action endBusy = BeginBusy();

    // Runs when the second load has ended. The busy state and the wait are lifted before
    // ShowResult, because that may open a popup or run `done` at once, and neither should meet a
    // locked screen.
    const auto onTierPopup = [season, wait, endBusy](const Ref<Popup>& popup) {
        season->tierPopup = popup;
        endBusy();
        View::Wait::Stop(wait, /*isCompleted=*/false, /*immediate=*/true);
        ShowResult(season);
    };
    // The second load starts only when the first has answered, whether or not it brought a popup,
    // so both results are stored before ShowResult looks at them.
    Popup::LoadAsync(signal, "Content/LeagueResultPopup", /*foremost=*/false, [=](const Ref<Popup>& popup) {
        season->resultPopup = popup;
        Popup::LoadAsync(signal, "Content/LeagueTierChangePopup", /*foremost=*/false, onTierPopup);
    });
}

}  // namespace Program::Presents::Helper
