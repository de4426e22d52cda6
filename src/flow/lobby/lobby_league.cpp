/*
 * Fills the lobby's league page from the current league and today's schedule. ResetLayout picks
 * one of two faces: feeds and rankings for a player who has scored, or an introduction of today's
 * composers for everyone else. It runs in each pass of the lobby's checks, so what it fills must
 * be replaced and not added to. Between passes feeds_ stays in step with the visible rows, which
 * lets ReadFeed take a row's index.
 */
#include "flow/lobby/lobby_league.h"

#include "account/pictures/cdn_loader.h"
#include "content/composers/composer.h"
#include "content/settings/locale.h"
#include "content/tour/tour_package.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "flow/lobby/league_feed_helper.h"
#include "foundation/containers/array_extension.h"
#include "foundation/time/timer.h"

namespace Program::Presents {

using namespace Model::Service::Content;
using Engine::MakeShared;
using Engine::Shared;
using View::Content::Lobby::LeaguePage;
using View::Content::Lobby::LeaguePageUnit::TodayComposerLabel;
using View::Content::Ranking::LeagueRankingPageViewData;
using View::Content::Ranking::LeagueRankingPageViewDatas;
using View::Content::Ranking::LeagueRankingViewDatas;

namespace {

constexpr int64_t LOCALE_HOURS_AGO = 20000071;
constexpr int64_t LOCALE_HOUR_AGO = 20000072;
constexpr int64_t LOCALE_MINUTES_AGO = 20000073;
constexpr int64_t LOCALE_MINUTE_AGO = 20000074;
constexpr int64_t LOCALE_JUST_NOW = 20000075;
constexpr int64_t LOCALE_NEW_ARRIVAL = 20010003;
constexpr int64_t LOCALE_TOTAL_RANKING = 20011001;
constexpr int64_t LOCALE_COMPOSER_RANKING = 20011002;

// A composer counts as a new arrival through the pack that holds their rotation music; without
// such music or pack the mark stays off. The picture is null while the large pictures are not
// available.
TodayComposerLabel::Data Introduce(const Composer& composer) {
    const auto pictures = CdnLoader::LargeComposers();
    const auto music = composer.GetRotationMusic();
    const auto pack = music ? Tour::GetPackageAtMusicCode(music->Code()) : nullptr;
    return {
        .composerImage = pictures ? pictures->DataAt(composer.Index()) : nullptr,
        .composerName = composer.Name(),
        .isNewArrival = pack && pack->IsNewArrival(),
        .newArrivalText = Locale::Get(LOCALE_NEW_ARRIVAL, "NEW ARRIVAL_"),
    };
}

}  // namespace

LobbyLeague::LobbyLeague(View::Content::LobbyView& view) : view_(view) {
    MyPage().totalRankingString = Locale::Get(LOCALE_TOTAL_RANKING, "TOTAL RANKING_");
    // Captures the page and not this object, so the callback doesn't depend on how long the
    // LobbyLeague lives.
    MyPage().rankingListView->onEndToScroll = [page = Engine::Ref(MyPage())](int index) {
        page->SetActiveRankingPage(index);
        page->UpdateAlignment();
    };

    auto& feed = *MyPage().feedListView;
    feed.timeHoursFormat = Locale::Get(LOCALE_HOURS_AGO, "{1} hrs_");
    feed.timeHourFormat = Locale::Get(LOCALE_HOUR_AGO, "{1} hr_");
    feed.timeMinutesFormat = Locale::Get(LOCALE_MINUTES_AGO, "{2} mins_");
    feed.timeMinuteFormat = Locale::Get(LOCALE_MINUTE_AGO, "{2} min_");
    feed.timeFewAgoText = Locale::Get(LOCALE_JUST_NOW, "few ago_");
}

void LobbyLeague::ResetLayout() {
    const auto league = League::CurrentLeague();
    const auto schedule = LeagueSchedule::CurrentSchedule();
    const auto me = league ? league->GetMyStatusUser() : nullptr;
    // Being a member is not enough: a player in the league with a score of 0 still gets the
    // NoLeague page.
    const bool hasScored = me && me->GetScore() > 0;

    view_->SetLeagueState(hasScored ? LeaguePage::State::MyLeague : LeaguePage::State::NoLeague);
    // The tier and timer are set for both faces, and keep their former values when there is no
    // league.
    if (league) SetLeagueInfo(*league);
    if (hasScored) {
        SetMyLeagueFeedData();
        SetMyLeagueRankingData(league, schedule);
    } else {
        SetNoLeaguePage(schedule);
    }
}

void LobbyLeague::ReadFeed(int index) {
    const auto feed = Ext::Collection::ArrayExtension::GetAtSafe(feeds_, index);
    if (!feed) return;

    // The feed is marked first, so that the row's flag and the count below are taken from its new
    // state. The row is changed in place, hence the Refresh.
    LeagueFeed::ReadFeed(feed);
    MyPage().FeedViewDatas()->Item(index)->isNew = feed->IsNew();
    MyPage().feedListView->Refresh();
    MyPage().SetNotificationCount(LeagueFeed::NewFeedsCount());
}

void LobbyLeague::SetLeagueInfo(const League& league) {
    const auto timer = league.GetTimer();
    view_->leaguePage->SetLeagueInfoLabels(
        League::TierToString(league.Tier()), League::TimerFormat(),
        {timer, View::Common::TimerLabel::Type::Decrease, Ext::Timer::ToSeconds(timer->GetDurationMs())});
}

void LobbyLeague::SetNoLeaguePage(const Schedule& schedule) {
    const auto& page = *view_->leaguePage->noLeaguePage;
    // Goes through the labels and not the composers, so surplus labels are hidden: with three
    // labels and two composers the third disappears, and without a schedule all do.
    for (int index = 0; index < page.ComposerLabelCount(); ++index) {
        const auto composer = schedule ? schedule->GetComposerAtIndex(index) : nullptr;
        const auto label = page.GetComposerLabel(index);
        label->SetVisible(composer != nullptr);
        if (composer) label->SetLabel(Introduce(*composer));
    }
}

void LobbyLeague::SetMyLeagueFeedData() {
    const auto rows = MakeShared<Helper::LeagueFeedHelper::Rows>();
    // The kept list and the rows come from the same call and are replaced together; an index would
    // otherwise mark the wrong feed as read.
    feeds_ = Helper::LeagueFeedHelper::SetFeedViewDatas(LeagueFeed::GetFeeds(), *rows);
    MyPage().ResetNewsFeedViewDatas(rows);
    MyPage().SetNotificationCount(LeagueFeed::NewFeedsCount());
}

/// The titles are made here, since the composers change at midnight while the lobby may stay open.
void LobbyLeague::SetMyLeagueRankingData(const Shared<League>& league, const Schedule& schedule) {
    const auto pages = MakeShared<LeagueRankingPageViewDatas>();
    const auto addPage = [&](const Shared<Composer>& composer) {
        const auto rows = MakeShared<LeagueRankingViewDatas>();
        Helper::LeagueRankingHelper::SetLeagueRankingViewDatas(league, composer, *rows);
        pages->Add(MakeShared<LeagueRankingPageViewData>(rows));
    };

    // The null composer stands for the total ranking, which comes first and has its own title.
    // Composer pages therefore lie one place behind their titles: page 1 goes with title 0.
    addPage(nullptr);
    MyPage().composerRankingStrings.clear();
    const std::string titleFormat = Locale::Get(LOCALE_COMPOSER_RANKING, "COMPOSER RANKING_ {0}");
    for (int index = 0; schedule && index < schedule->ComposerCount(); ++index) {
        const auto composer = schedule->GetComposerAtIndex(index);
        // Skips the page and the title alike, which keeps the two lists aligned.
        if (!composer) continue;

        addPage(composer);
        MyPage().composerRankingStrings.push_back(Engine::Format(titleFormat, composer->Name()));
    }
    // Comes after the titles are complete, so the page never gets new rankings with the old names.
    MyPage().ResetRankingViewDatas(pages);
}

}  // namespace Program::Presents
