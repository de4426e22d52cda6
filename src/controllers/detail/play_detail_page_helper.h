#pragma once

#include "account/profile/account.h"
#include "account/store/store.h"
#include "screens/detail/daily_quest_info.h"
#include "screens/detail/game_item_view_data.h"
#include "screens/ranking/ranking_view_data.h"

namespace Program::Model::Service::Content {
class League;
class LeagueUser;
class RankingGroup;
}  // namespace Program::Model::Service::Content

/// Builds the data of the play's detail page from the models.
namespace Program::Presents::Helper::PlayDetailPageHelper {

namespace Page = View::Content::PlayDetailPage;
using Model::Service::Content::Account;
using Model::Service::Content::League;
using Model::Service::Content::LeagueUser;
using Model::Service::Content::Store;

// Both are empty for a category that is no game item.
std::string GetItemNameText(Account::ItemCategoryType category);
std::string GetItemOptionFormat(Account::ItemCategoryType category);

/// The player's own item of the product's category, or else one to be bought with the play. Null without a product.
Engine::Shared<Account::GameItem> GetGameItem(const Engine::Shared<Store::GameItemProduct>& product);
/// Appends the item with the number held, or else with its price. One that is neither held nor sold is left out.
void SetGameItemViewData(Page::GameItemViewData& viewData, const Account::GameItem& item);

/// Replaces the rows. A null group leaves none.
void SetShortRankingViewData(View::Content::Ranking::RankingViewDatas& viewDatas,
                             const Engine::Shared<Model::Service::Content::RankingGroup>& group);

// The league's daily quests, as far as the member has come with them.
Engine::Shared<Page::DailyQuestInfo::Data> GetDailyQuestInfoData(const League& league, const LeagueUser& member);
std::vector<Page::DailyQuestLabel::Data> GetDailyQuestDatas(const League& league, const LeagueUser& member);
/// Empty outside the league's marbles.
Page::DailyQuestLabel::Data GetDailyMarbleQuestDatas(const League& league, const LeagueUser& member, int index);
Page::DailyAllMarbleQuestLabel::Data GetDailyAllMarbleQuestData(const League& league, const LeagueUser& member);
Page::DailyAllComposerQuestLabel::Data GetDailyAllComposerQuestData(const LeagueUser& member);
std::vector<Page::QuestLabel::Path> GetMarbleIconPaths(const League& league);
bool IsClearAllMarbleQuest(const League& league, const LeagueUser& member);
/// False while today has no schedule.
bool IsClearAllComposerQuest(const LeagueUser& member);

}  // namespace Program::Presents::Helper::PlayDetailPageHelper
