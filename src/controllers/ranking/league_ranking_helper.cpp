/*
 * Fills the league lists: one row for each member of a group, with name, piano, score and banner,
 * and for a season's result also the next tier and the prize. SetLeagueRankingViewDatas builds the
 * plain rows, and SetLeagueResultRankingViewDatas calls it first and then adds to those rows.
 * Members are read in the order in which the group gives them for the chosen composer, and the
 * place follows from that order. Missing pictures, records and benefits leave a null icon or no
 * prize instead of stopping the list. The label functions supply the column titles for three
 * screens.
 */
#include "controllers/ranking/league_ranking_helper.h"

#include <algorithm>

#include "account/pictures/cdn_loader.h"
#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/league/feed/league_feed.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "controllers/ranking/ranking_helper.h"
#include "foundation/text/grouped_numbers.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Shared;
using Model::Domain::Type::ItemCategoryType;
using Icon = View::Common::RewardObject::Icon;
using Row = View::Content::Ranking::LeagueRankingViewData;
using UserType = View::Content::Ranking::RankingLabel::UserType;

namespace {

constexpr int64_t CONFIG_PROMOTED_PLACES = 2000601;

constexpr int64_t LOCALE_RANK = 20020001;
constexpr int64_t LOCALE_PLAYERS = 20020002;
constexpr int64_t LOCALE_SCORE = 20020003;
constexpr int64_t LOCALE_PLACEMENT = 20020004;
constexpr int64_t LOCALE_REWARD = 20020007;
constexpr int64_t LOCALE_PLAY_RANK = 20012000;
constexpr int64_t LOCALE_PLAY_SCORE = 20012004;

Shared<Engine::Sprite> BannerOf(const Shared<Composer>& composer) {
    const auto banners = CdnLoader::BannerComposers();
    // Banners are found by the composer's index, not by its code. The result is null while they
    // are not loaded.
    return composer && banners ? banners->DataAt(composer->Index()) : nullptr;
}

/// The player's own name and piano may be newer than what the group knows.
void ShowMember(const LeagueUser& user, Row& row) {
    const bool isYou = user.Owner() == Account::GetUserObjectId();
    // Null for other members, and for the player when no piano is found; the group's data then
    // serves for both the piano and its level. Otherwise both come from the equipped item, so the
    // tier and the icon describe the same piano.
    const auto equipped = isYou ? PianoItem::YourPiano() : nullptr;
    const auto piano = equipped ? equipped->GetPiano() : user.GetPiano();

    row.userType = isYou ? UserType::You : UserType::Another;
    row.nickname = isYou ? Account::Nickname() : user.Nickname();
    row.level = RankingHelper::GetLevelText(user.TotalComposerStat());
    row.pianoTier = RankingHelper::GetPianoTier(equipped ? equipped->Level() : user.GetPianoLevel(), piano);
    row.pianoIconAsync = piano ? piano->IconPath() : nullptr;
}

/// Where the ranges overlap, demotion wins.
int DirectionOf(int place, int count) {
    // With 10 members, 3 promoted and 2 demoted, places 9 and 10 exceed 8 and give -1, places 1 to
    // 3 give 1, and the rest 0. With only 4 members, place 3 lies in both ranges and gives -1.
    if (place > count - LeagueRankingHelper::LeagueDemoteRankRange()) return -1;
    return place <= LeagueRankingHelper::LeaguePromoteRankRange() ? 1 : 0;
}

Icon PrizeOf(int64_t tier, int place) {
    // A tier without benefits, a place without one, or a benefit that provides nothing all end in
    // None. Only the first provided item is shown.
    const auto benefits = League::GetBenefitList(tier);
    const auto benefit = benefits ? benefits->Get(place) : nullptr;
    const auto provide = benefit ? benefit->GetProvide(0) : nullptr;
    return provide ? LeagueRankingHelper::ToRewardIcon(provide->Category()) : Icon::None;
}

}  // namespace

int LeagueRankingHelper::LeaguePromoteRankRange() {
    return Config::GetInteger(CONFIG_PROMOTED_PLACES, 3);
}

int LeagueRankingHelper::LeagueDemoteRankRange() {
    return LeagueFeed::LeagueDemoteRankRange();
}

void LeagueRankingHelper::SetLeagueRankingViewDatas(const Group& league, const ComposerPtr& composer, Rows& viewDatas) {
    if (!league) return;

    const League::ComposerId composerId = composer ? League::ComposerId(composer->Code()) : std::nullopt;
    // Stays -1 when the player is not in the group.
    viewDatas.focused = -1;
    for (int index = 0; index < league->UserCount(); ++index) {
        const User user = league->GetUserAtIndex(index, composerId);
        if (!user) continue;

        const auto row = Engine::MakeShared<Row>();
        ShowMember(*user, *row);
        // The rank counts skipped members too: if the first is missing, the second still has rank
        // 2.
        row->rank = index + 1;
        row->score = Ext::String::StringExtension::ToCommaSeparatedStringI(user->GetScore(composerId));
        row->composerIcon = GetComposerIcon(user, composer);
        // The position in viewDatas, taken just before the row is added. It can differ from the
        // rank, since missing members leave no row.
        if (row->userType == UserType::You) viewDatas.focused = viewDatas.Count();
        viewDatas.Add(row);
    }
}

void LeagueRankingHelper::SetLeagueResultRankingViewDatas(const Group& league, const ComposerPtr& composer,
                                                          Rows& viewDatas) {
    // The call below checks this as well, but the tier is read from the league afterwards.
    if (!league) return;
    SetLeagueRankingViewDatas(league, composer, viewDatas);

    const int64_t tier = league->Tier();
    for (int place = 1; place <= viewDatas.Count(); ++place) {
        // The clamp keeps members within the existing tiers: a demoted place in tier 0 gives -1,
        // is raised to 0, and so counts as no move.
        const int64_t next =
            std::clamp<int64_t>(tier + DirectionOf(place, viewDatas.Count()), 0, League::TIER_COUNT - 1);

        Row& row = *viewDatas[place - 1];
        // Compared after the clamp, so a member who cannot go further keeps the default
        // tierResult.
        if (next != tier) row.tierResult = next > tier ? Row::Result::Up : Row::Result::Down;
        row.tierName = League::TierToString(next);
        row.medalIconPath = League::GetMedalPath(next);
        // The prize goes by the tier in which the place was earned, while the name and medal above
        // show the next one.
        row.rewardType = PrizeOf(tier, place);
    }
}

LeagueRankingHelper::TopLabelData LeagueRankingHelper::GetResultTopLabelData() {
    return {
        .rank = Locale::Get(LOCALE_RANK, "RANK_"),
        .playerAndPrincipals = Locale::Get(LOCALE_PLAYERS, "PLAYERS_AND_PRINCIPALS"),
        .score = Locale::Get(LOCALE_SCORE, "SCORE_"),
        .placement = Locale::Get(LOCALE_PLACEMENT, "PLACEMENT_"),
        .reward = Locale::Get(LOCALE_REWARD, "REWARD_"),
    };
}

LeagueRankingHelper::TopLabelData LeagueRankingHelper::GetLoadingTopLabelData() {
    // Placement and reward keep their default values, as this list shows neither.
    return {
        .rank = Locale::Get(LOCALE_RANK, "RANK_"),
        .playerAndPrincipals = Locale::Get(LOCALE_PLAYERS, "PLAYER_AND_PRINCIPALS_"),
        .score = Locale::Get(LOCALE_SCORE, "SCORE_"),
    };
}

LeagueRankingHelper::TopLabelData LeagueRankingHelper::GetRankUpTopLabelData() {
    return {
        .rank = Locale::Get(LOCALE_PLAY_RANK, "Rank_"),
        .playerAndPrincipals = Locale::Get(LOCALE_PLAYERS, "PlayerAndPrincipals"),
        .score = Locale::Get(LOCALE_PLAY_SCORE, "Score_"),
    };
}

Shared<Engine::Sprite> LeagueRankingHelper::GetComposerIcon(const User& user, const ComposerPtr& composer) {
    // A chosen composer settles it: if that banner is missing the icon is null, without turning to
    // the member's record.
    if (composer) return BannerOf(composer);

    const auto best = GetBestComposerIcon(user);
    // The default also covers a best record whose banner is missing. It comes from the same set of
    // banners, so it is null too while they are not loaded.
    return best ? best : BannerOf(Composer::Get(DEFAULT_LEAGUE_COMPOSER_CODE));
}

Shared<Engine::Sprite> LeagueRankingHelper::GetBestComposerIcon(const User& user) {
    const auto record = user ? user->BestRecord() : nullptr;
    // A record can be there without its music, which is checked before the composer is asked for.
    return record && record->music ? BannerOf(record->music->GetComposer()) : nullptr;
}

Icon LeagueRankingHelper::ToRewardIcon(ItemCategoryType itemType) {
    switch (itemType) {
        case ItemCategoryType::InAppCash: return Icon::Jewel;
        case ItemCategoryType::GameMoney: return Icon::Gold;
        case ItemCategoryType::Ticket: return Icon::MusicPoint;
        default: return Icon::None;
    }
}

}  // namespace Program::Presents::Helper
