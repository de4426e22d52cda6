/*
 * Builds the lobby's league card as two bodies that fill the same space: an invitation with
 * today's composers and a start button, and the standings with rankings and news. BuildLeaguePage
 * makes both and gives them to one LeaguePage, with the standings inactive at first; the choice
 * between them is not made here. Both bodies call BuildInfo, so each has its own medal, tier and
 * countdown. In the standings the info label comes first, then the two lists, then the tabs that
 * switch between them, as each step uses what the one before has made.
 */
#include "core/app/locale_text.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/league_widgets.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/league/league_page.h"
#include "screens/ranking/league/league_timer_label.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program {

using namespace Kit;
using namespace View::Content::Lobby::LeaguePageUnit;
using Core::LocaleText::Get;
using Ext::Quelt3D::SharedStatus;
using View::Content::Lobby::LeaguePage;

namespace {

// The bodies start here. The medal ends at 14 + 68 = 82 and the tier at 36 + 44 = 80, so both stay
// clear of them.
constexpr float HEAD_HEIGHT = 92;
constexpr float INSET = 24;
// The rankings have one page more than this, so 4, in the dots and in the scroller alike.
constexpr int COMPOSERS = 3;

constexpr int64_t LOCALE_START = 20000068;
constexpr int64_t LOCALE_LEAGUE = 20000069;
constexpr int64_t LOCALE_TODAYS_COMPOSERS = 20010001;
constexpr int64_t LOCALE_RANKING_TAB = 20011003;
constexpr int64_t LOCALE_NEWS_TAB = 20011004;
constexpr int64_t LOCALE_SEASON_ENDS = 20011005;

/// The medal and the tier at the card's head, and the countdown at its foot.
Common::LeagueInfoLabel& BuildInfo(Builder node) {
    auto& info = node.Add<Common::LeagueInfoLabel>();
    // Runs from 20 to 88, which leaves 8 before the texts at 96.
    info.leagueTierObject = Medal(node.Child("Medal").Left(INSET - 4).Top(14), 68);
    Overline(node.Child("Kicker").Left(96).Top(20).Width(160), Get(LOCALE_LEAGUE, "League"));
    info.tierGradeText = Label(node.Child("Tier").Left(96).Top(36).Size(176, 44), HEADING.Sized(34).Fitted(0.55f));

    Overline(node.Child("Ends").Left(INSET).Bottom(50).Width(220), Get(LOCALE_SEASON_ENDS, "Season ends in"));
    const Builder timer = node.Child("Timer").Left(INSET).Bottom(20).Width(220);
    // Must come before Countdown, which uses a timer label that is already on the node instead of
    // its own.
    timer.Add<LeagueViews::LeagueTimerLabel>();
    info.leagueTimerLabel = Countdown(timer, NUMBER.Sized(19));
    return info;
}

TodayComposerLabel& BuildComposer(Builder node) {
    auto& label = node.Add<TodayComposerLabel>();
    label.composerInfo = node.Add<Common::ComposerInfo>();
    label.composerInfo->picture = Medallion(node.Child("Picture").Top(12).Size(128, 128));
    // The picture ends at 12 + 128 = 140, so the name starts 8 below it.
    label.composerInfo->composerName = Label(node.Child("Name").FillX(4, 4).Top(148), NAME.Centred().Fitted());

    const BadgeParts badge = SolidBadge(node.Child("New").Right(6).Top(10).Inactive(), WARNING);
    label.newArrivalText = badge.label;
    // Index 0 shows nothing and index 1 the badge. The badge is made inactive, which agrees with
    // index 0.
    label.newArrivalIndexes.emplace_back(OneOf(node, {nullptr, badge.node}));
    label.button = Pressable(node);
    return label;
}

NoLeaguePage& BuildInvitation(Builder node) {
    auto& page = node.Add<NoLeaguePage>();
    page.leagueInfoLabel = BuildInfo(node.Child("Info").Fill());
    Label(node.Child("Heading").FillX().Top(HEAD_HEIGHT + 20), OVERLINE.Centred().In(BRASS),
          Get(LOCALE_TODAYS_COMPOSERS, "Today's composers"));

    // Three composers of 152 with two gaps of 4 take 464 of the 512 that the lobby gives the card.
    // The row ends at 140 + 196 = 336, which is 24 above the foot of a card 448 high.
    const Builder row = Row(node.Child("Composers").FillX().Top(HEAD_HEIGHT + 48).Height(196), 4);
    for (int index = 0; index < COMPOSERS; ++index) {
        page.composerLabels.emplace_back(BuildComposer(row.Child("Composer" + std::to_string(index)).Size(152, 196)));
    }
    page.leagueStartButton = AsCommon(BrassButton(InLeagueFoot(node.Child("Start")), Get(LOCALE_START, "Start")));
    return page;
}

// The page's leagueInfoLabel must be set before this is called, because the title of the rankings
// is stored in it as its description.
void BuildRankings(Builder node, MyLeaguePage& page) {
    constexpr float TITLE_HEIGHT = 28;

    page.leagueInfoLabel->description =
        Label(node.Child("Title").FillX(INSET, 112).Top(2), OVERLINE.In(BRASS).Fitted());
    const Builder dots = node.Child("Dots").Right(INSET).Top(1).Size(88, 20);
    Plate(dots, INK.WithAlpha(0.7f), Engine::Shape::ROUND);
    page.navigator = PageDots(dots, COMPOSERS + 1);

    // Read from the node as it is now, so the node must already have its place. In the lobby the
    // body is 512 by 268 (448 - 92 - 88), which gives pages of 508 by 240.
    const Vec2 size = node.GetRectTransform().Size() - Vec2{4, TITLE_HEIGHT};
    const Builder pager = node.Child("Pager").Bottom().Size(size);
    page.rankingListView = pager.Add<Common::BasePageScroller>();
    // The callback holds the page by reference, so the page must live as long as the callback can
    // be called. Each call appends one entry to pages, in the order in which the parts are built.
    PageScroller(pager, *page.rankingListView, COMPOSERS + 1, [&page](Builder part, int) {
        auto& ranking = part.Add<MyLeaguePage::RankingPage>();
        ranking.listView = LeagueRankingList(part.Child("List").Fill(14, 0, 20, 0));
        page.pages.emplace_back(ranking);
    });
}

LeagueFeedIcon& BuildFeedIcon(Builder node) {
    auto& icon = node.Add<LeagueFeedIcon>();
    Plate(node, IVORY.WithAlpha(0.06f), 4);

    // The notice and the composer's picture share the icon's node, and each has a status of its
    // own by which the label can show or hide it.
    const Builder notice = node.Child("Notice");
    icon.noticeIcon = Icon(notice.Size(24, 24), "info", BRASS);
    icon.noticeIconStatus = SharedStatus::Of(notice);
    icon.cachedIconSprites = node.Add<Ext::Quelt3D::UI::SpritesComponent>().With("Pictures/icon/", {"info"});

    const Builder composer = node.Child("Composer").Fill();
    icon.activeLogIcon = PictureSlot(composer);
    icon.activeLogIconStatus = SharedStatus::Of(composer);
    // The negative offsets let the mark stand out over the icon's top left corner.
    icon.topRankIcon = PlaceMark(node.Child("Place").Left(-6).Top(-8), 22);
    return icon;
}

void BuildFeedCell(Builder cell) {
    auto& label = cell.Add<LeagueFeedLabel>();
    cell.Add<LeagueFeedCellView>().label = label;

    Plate(cell, INK.WithAlpha(0.4f), 10);
    label.feedIcon = BuildFeedIcon(cell.Child("Icon").Left(16).Size(72, 36));
    // Starts at 104, which is 16 past the end of the icon (16 + 72). The 28 left free below is for
    // the age.
    label.messageText = Label(cell.Child("Message").Fill(104, 6, 32, 28), CAPTION.In(IVORY).Wrapped().Fitted(0.8f));
    label.timer = TimeAgo(cell.Child("Age").Left(104).Bottom(8).Width(200), CAPTION.Sized(14));

    const Builder dot = cell.Child("New").Right(12).Size(12, 12);
    NoticeDot(dot);
    label.isNewStatus = SharedStatus::Of(dot);
    label.button = AsCommon(Pressable(cell.Child("Button").Fill(), 10));
}

/// Two tabs at the card's head, each of which shows its own body.
void BuildTabs(Builder node, MyLeaguePage& page, Builder rankings, Builder feed) {
    // This tab ends 120 from the right, and the other one reaches to 20 + 96 = 116, which leaves 4
    // between them.
    const TabParts first =
        Tab(node.Child("RankingTab").Right(120).Top(20).Width(112), Get(LOCALE_RANKING_TAB, "Ranking"));
    const TabParts second = Tab(node.Child("FeedTab").Right(20).Top(20).Width(96), Get(LOCALE_NEWS_TAB, "News"));

    // The order matters to select: index 0 is the rankings and 1 the feed.
    const Ref body = OneOf(node, {rankings, feed});
    // Captures by value, because the click handlers keep their copies after BuildTabs has
    // returned. With select(1), for example, the body goes to 1, the first tab to state 0 and the
    // second to 1.
    const auto select = [body, first = first.state, second = second.state](int index) {
        body->SetIndex(index);
        first->SetIndex(index == 0 ? 1 : 0);
        second->SetIndex(index == 1 ? 1 : 0);
    };
    first.button->clicked.Add([select] { select(0); });
    second.button->clicked.Add([select] { select(1); });
    // Brings the body and both tabs into agreement before the first click. Without it nothing here
    // would have chosen a body.
    select(0);

    const Builder badge = second.node.Child("Unread").Right(-4).Top(0).Size(22, 22).Inactive();
    Plate(badge, WARNING, Engine::Shape::ROUND);
    page.notificationText = Label(badge.Child("Count").Fill(), NUMBER.Sized(13).Centred().In(INK));
    page.notificationStatus = SharedStatus::Of(badge);
}

MyLeaguePage& BuildStandings(Builder node) {
    auto& page = node.Add<MyLeaguePage>();
    // Before BuildRankings, which writes to this label.
    page.leagueInfoLabel = BuildInfo(node.Child("Info").Fill());

    const Builder rankings = node.Child("Rankings").Fill(0, HEAD_HEIGHT, 0, LEAGUE_FOOT_HEIGHT);
    BuildRankings(FadeIn(rankings), page);

    const Builder feed = FadeIn(node.Child("Feed").Fill(16, HEAD_HEIGHT, 22, LEAGUE_FOOT_HEIGHT));
    page.feedListView = feed.Add<LeagueFeedListView>();
    // Each cell takes 82 with its gap. The feed is 268 high in the lobby, so three cells (240)
    // fit, and the edge of a fourth shows that there is more.
    VerticalList(feed, *page.feedListView, {.cellLength = 76, .spacing = 6}, &BuildFeedCell);

    BuildTabs(node, page, rankings, feed);
    return page;
}

}  // namespace

LeaguePage& BuildLeaguePage(Builder card) {
    auto& page = Card(card, LEAGUE).Add<LeaguePage>();
    page.noLeaguePage = BuildInvitation(card.Child("NoLeague").Fill());
    // The node is inactive before BuildStandings works in it, so the size that BuildRankings reads
    // comes from an inactive branch.
    page.myLeaguePage = BuildStandings(card.Child("MyLeague").Fill().Inactive());
    return page;
}

}  // namespace Program
