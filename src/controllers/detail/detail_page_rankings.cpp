/*
 * Serves the ranking box of the detail page: a short ranking with two tabs, and the full ranking
 * opened from it. A tab event goes through LoadShortRanking, which uses the group held by
 * ShortGroup or fetches one with LoadGroup, and ends in SelectRanking. The ranking button loads
 * the full group of the selected tab and hides the popup while RankingController shows it.
 * OnRankingEnded then brings the popup back, after writing a changed rank into the held group and
 * the cache.
 */
#include "content/ranking/cache/ranking_cache.h"
#include "content/settings/locale.h"
#include "content/tour/tour_package.h"
#include "controllers/busy.h"
#include "controllers/detail/detail_page.h"
#include "controllers/detail/play_detail_page_helper.h"
#include "controllers/ranking/ranking_controller.h"
#include "controllers/ranking/ranking_helper.h"
#include "net/status/net_time.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Shared;
using Engine::Value;
using View::Content::PlayDetailPage::PlayDetailPageView;
using View::Content::PlayDetailPage::SimpleRankingInfo;

namespace {

constexpr int64_t MUSIC_RANKING_TEXT = 17001000;
constexpr int64_t TOTAL_RANKING_TEXT = 17011000;

}  // namespace

void DetailPage::BindRankingEvents() {
    const auto showing = [this](Situation type) -> SimpleRankingInfo::EventHandler {
        return {this, [this, type](int, const Value&) { LoadShortRanking(type); }};
    };
    pop_->View()->rankingInfo->BindEvent(SimpleRankingInfo::Event::Tour, showing(Situation::Tour));
    // The song tab stands for Situation::Collection, the value for which LoadGroup asks for the
    // music ranking.
    pop_->View()->rankingInfo->BindEvent(SimpleRankingInfo::Event::Song, showing(Situation::Collection));

    // The type is read when the button is pressed, not when it is bound, so the full ranking
    // follows the tab selected last.
    const auto loadFull = [this](int, const Value&) {
        LoadGroup(selectedRankingType_, true, {this, &DetailPage::ShowFullRanking});
    };
    pop_->View()->BindEvent(PlayDetailPageView::Event::Ranking, {this, loadFull});
}

void DetailPage::ShowFullRanking(const Group& group) {
    // The group may arrive after the page was hidden, and must not then open a ranking over
    // whatever took its place.
    if (!isShown_) return;

    RankingController::Show(group, {this, &DetailPage::OnRankingEnded});
    // The popup is hidden only if the ranking really came up. Otherwise nothing would call
    // OnRankingEnded to make it visible again.
    if (RankingController::IsShown()) pop_->SetVisible(false);
}

void DetailPage::FillRanking() {
    SelectRanking(situation_);
}

/// The panel's title names the ranking of the selected tab.
void DetailPage::SelectRanking(Situation type) {
    selectedRankingType_ = type;
    UpdateShortRanking(ShortGroup(type));

    SimpleRankingInfo& box = *pop_->View()->rankingInfo;
    // Any type but Tour gets the music title and the song tab.
    popParam_->rankingTitle = type == Situation::Tour ? Locale::Get(TOTAL_RANKING_TEXT, "TOTAL RANKING_")
                                                      : Locale::Get(MUSIC_RANKING_TEXT, "RANKING_");
    box.SetTitle(popParam_->rankingTitle);
    if (type == Situation::Tour) {
        box.SelectTour();
    } else {
        box.SelectSong();
    }
}

void DetailPage::UpdateShortRanking(const Group& group) {
    // The rows are refilled before the list goes to the labels, which would otherwise be given
    // those of the previous group.
    PlayDetailPageHelper::SetShortRankingViewData(*popParam_->rankingListViewDatas, group);
    pop_->View()->rankingInfo->SetRankingLabels(popParam_->rankingListViewDatas);
}

void DetailPage::LoadShortRanking(Situation type) {
    // A group already held spares the request. A null answer is not remembered, so the next press
    // of that tab asks LoadGroup again.
    if (ShortGroup(type)) {
        SelectRanking(type);
        return;
    }

    LoadGroup(type, false, {this, [this, type](const Group& group) {
                                // The answer is stored under the type it was asked for, and the
                                // tab changes only now, once there is something to show.
                                ShortGroup(type) = group;
                                SelectRanking(type);
                            }});
}

/// The full ranking is asked for afresh and opens on the player's page; the short one is the first page, perhaps from
/// the cache. A piece of no pack has no total ranking, and answers null.
void DetailPage::LoadGroup(Situation type, bool full, OnGroup onLoaded) {
    const std::optional<int> page = full ? std::nullopt : std::optional(0);
    const PatternType patternType = choice_.pattern->Type();

    if (type == Situation::Collection) {
        RankingHelper::LoadMusicRankingPage(false, full, full, page, choice_.pattern->Code(), patternType,
                                            [onLoaded](int64_t, PatternType, const Group& group) { onLoaded(group); });
    } else if (choice_.package) {
        RankingHelper::LoadTotalRankingPage(false, full, full, page, choice_.package->Code(), patternType,
                                            [onLoaded](PatternType, const Group& group) { onLoaded(group); });
    } else {
        // This answers before LoadGroup returns, so a caller must be ready for its callback to run
        // during the call.
        onLoaded(nullptr);
    }
}

/// Carries a change of the player's rank, which the full ranking has brought to light, into the short one.
void DetailPage::OnRankingEnded(const Shared<RankingMyRank>& myRank, const Group& cachedGroup, bool isShownMyRank) {
    if (!pop_ || !isShown_) return;

    // Without a rank this picks the collection's group, which does no harm, as the test below then
    // leaves before touching it.
    const bool isTotal = myRank && myRank->GetContentType() == RankingContentType::Total;
    Group& group = ShortGroup(isTotal ? Situation::Tour : Situation::Collection);
    // With no rank shown or given, no short group held, or a rank equal to the held one, there is
    // nothing to carry over.
    if (!isShownMyRank || !myRank || !group || myRank->EqualRankData(group->GetMyRank())) {
        pop_->SetVisible(true);
        return;
    }

    // A cached group replaces the held one whole. Without it only the player's own rank changes,
    // and the other rows stay as they were.
    if (cachedGroup) {
        group = cachedGroup;
    } else {
        group->SetMyRank(myRank);
    }

    // BeginBusy runs as the lambda is built, thus before the write starts, and the popup stays
    // hidden until the write has answered.
    const auto written = [this, endBusy = BeginBusy()](bool) {
        endBusy();
        UpdateShortRanking(ShortGroup(selectedRankingType_));
        // The page may have been hidden during the write, so its present state decides, not a
        // plain true.
        pop_->SetVisible(isShown_);
    };
    RankingCache::Overwrite(group, Model::Service::NetTime::Time(), {this, written});
}

}  // namespace Program::Presents::Helper
