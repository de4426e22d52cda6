/*
 * Turns account, store, ranking and league models into the data that the detail page draws. For
 * items, GetGameItem picks the owned one or builds one from the product, and SetGameItemViewData
 * makes an entry of it with a name, a value and a quantity or price. For the league,
 * GetDailyQuestInfoData gathers the timer, one label for each marble, and the two quests that ask
 * for all marbles and all composers. The functions keep no state of their own, so each call
 * reflects the models as they are at that moment.
 */
#include "controllers/detail/play_detail_page_helper.h"

#include "account/store/product_lists.h"
#include "content/composers/composer.h"
#include "content/league/league.h"
#include "content/league/league_schedule.h"
#include "content/settings/locale.h"
#include "controllers/ranking/ranking_helper.h"
#include "platform/runtime/format.h"

namespace Program::Presents::Helper::PlayDetailPageHelper {

using namespace Model::Service::Content;
using Category = Account::ItemCategoryType;
using Engine::Shared;

namespace {

constexpr int64_t ENERGY_NAME_TEXT = 14003000;
constexpr int64_t SHIELD_NAME_TEXT = 14003001;
constexpr int64_t SHIELD_VALUE_TEXT = 14003002;
constexpr int64_t ENERGY_VALUE_TEXT = 14003003;
constexpr int64_t QUEST_TITLE_TEXT = 20000018;
constexpr int64_t QUEST_DESCRIPTION_TEXT = 20000019;
constexpr int64_t ALL_MARBLES_TEXT = 20000021;
constexpr int64_t ALL_COMPOSERS_TEXT = 20000023;

constexpr int SHORT_RANKING_ROWS = 4;
// Replaces the number of the price type in paymentType when that type is MusicPoint.
constexpr int NO_PAYMENT = -1;

using PriceType = View::Common::PurchaseLabel::PriceType;

PriceType ToPriceType(Store::PaymentType payment) {
    switch (payment) {
        case Store::PaymentType::InAppCash: return PriceType::Jewel;
        case Store::PaymentType::GameMoney: return PriceType::Gold;
        // Every payment other than cash and game money ends up as MusicPoint, and so as NO_PAYMENT
        // in the item's entry.
        default: return PriceType::MusicPoint;
    }
}

}  // namespace

std::string GetItemNameText(Category category) {
    if (category == Category::EnergyBonus) return Locale::Get(ENERGY_NAME_TEXT, "HP_");
    return category == Category::Shield ? Locale::Get(SHIELD_NAME_TEXT, "SHIELD_") : "";
}

// SetGameItemViewData puts the item's count in place of {0}: "+{0}%_" with a count of 10 reads
// "+10%_".
std::string GetItemOptionFormat(Category category) {
    if (category == Category::EnergyBonus) return Locale::Get(ENERGY_VALUE_TEXT, "+{0}%_");
    return category == Category::Shield ? Locale::Get(SHIELD_VALUE_TEXT, "+{0}_") : "";
}

Shared<Account::GameItem> GetGameItem(const Shared<Store::GameItemProduct>& product) {
    // The raw item is needed too, since the substitute below is built from it.
    if (!product || !product->RawItem()) return nullptr;

    const Shared<Account::GameItem> owned = Account::GetGameItemByType(product->Category());
    // An owned item with a quantity of 0 counts as not owned, and gives way to one made from the
    // product.
    return owned && owned->quantity > 0 ? owned : Engine::MakeShared<Account::GameItem>(product->RawItem(), false);
}

void SetGameItemViewData(Page::GameItemViewData& viewData, const Account::GameItem& item) {
    using Entry = Page::GameItemViewData::Item;

    // The count in the value text is made from this inner item, so an entry cannot be built
    // without it.
    if (!item.item) return;

    // The label's price serves two ends: it is the number held while the player has the item, and
    // the store's price otherwise. With 3 held it stays 3; with none held and a product at 50 it
    // becomes 50 below.
    View::Common::PurchaseLabel::Data label{.hasItem = item.isAccountItem && item.quantity > 0, .price = item.quantity};
    if (!label.hasItem) {
        const auto product = Store::GameItemProducts().FindByRawItemId(item.itemId);
        if (!product) return;

        // The price type is set only for an item to be bought. A held one keeps the label's
        // default, from which paymentType is then derived.
        label.priceType = ToPriceType(product->Payment());
        label.price = product->Price();
    }

    // The name and the value format know only EnergyBonus and Shield, so an item passed in should
    // be of one of these.
    viewData.AppendItems({
        .hasItem = label.hasItem,
        .type = item.category == Category::EnergyBonus ? Entry::ENERGY : Entry::SHIELD,
        .name = GetItemNameText(item.category),
        .valueText = Engine::Format(GetItemOptionFormat(item.category), Store::GameItemProduct::MakeCount(item.item)),
        .paymentType = label.priceType == PriceType::MusicPoint ? NO_PAYMENT : static_cast<int>(label.priceType),
        .purchaseLabelData = label,
        .quantity = item.quantity,
        .isVip = Account::IsSubscribing(),
    });
}

void SetShortRankingViewData(View::Content::Ranking::RankingViewDatas& viewDatas, const Shared<RankingGroup>& group) {
    // The list is emptied in place, because DetailPage keeps it in its parameters and hands the
    // same object to the labels.
    viewDatas.Clear();
    RankingHelper::SetShortRankingViewDatas(group, viewDatas, SHORT_RANKING_ROWS);
}

Shared<Page::DailyQuestInfo::Data> GetDailyQuestInfoData(const League& league, const LeagueUser& member) {
    // A league may have no timer. The label then gets a null timer and 0 seconds; otherwise it
    // gets the duration in seconds, such as 90 for 90000 ms.
    const Shared<Ext::Timer> timer = league.GetTimer();
    const double seconds = timer ? Ext::Timer::ToSeconds(timer->GetDurationMs()) : 0;

    const auto data = Engine::MakeShared<Page::DailyQuestInfo::Data>();
    data->title = Locale::Get(QUEST_TITLE_TEXT, "DailyQuest_");
    data->description = Locale::Get(QUEST_DESCRIPTION_TEXT, "DailyDescription_  ");
    data->timerFormat = League::TimerFormat();
    data->timerData = {timer, View::Common::TimerLabel::Type::Decrease, seconds};
    data->marbleQuestDatas = GetDailyQuestDatas(league, member);
    data->allMarbleQuestData = GetDailyAllMarbleQuestData(league, member);
    // This quest takes no league, because its composers come from the current schedule.
    data->allComposerQuestData = GetDailyAllComposerQuestData(member);
    return data;
}

std::vector<Page::DailyQuestLabel::Data> GetDailyQuestDatas(const League& league, const LeagueUser& member) {
    std::vector<Page::DailyQuestLabel::Data> quests;
    for (int index = 0; index < league.GetMarbleCount(); ++index) {
        // An index without a marble still adds an empty label, so that positions in the list match
        // the league's marble indices.
        quests.push_back(GetDailyMarbleQuestDatas(league, member, index));
    }
    return quests;
}

Page::DailyQuestLabel::Data GetDailyMarbleQuestDatas(const League& league, const LeagueUser& member, int index) {
    const Shared<League::Marble> marble = league.GetMarbleAtIndex(index);
    if (!marble) return {};

    return {.iconPath = marble->IconPath(), .title = marble->Text(), .isClear = member.IsAchieveMarble(marble->Code())};
}

Page::DailyAllMarbleQuestLabel::Data GetDailyAllMarbleQuestData(const League& league, const LeagueUser& member) {
    return {.marblesIconPaths = GetMarbleIconPaths(league),
            .title = Locale::Get(ALL_MARBLES_TEXT, "You collected all marbles_"),
            .isClear = IsClearAllMarbleQuest(league, member)};
}

Page::DailyAllComposerQuestLabel::Data GetDailyAllComposerQuestData(const LeagueUser& member) {
    return {.title = Locale::Get(ALL_COMPOSERS_TEXT, "You played all composers_"),
            .isClear = IsClearAllComposerQuest(member)};
}

std::vector<Page::QuestLabel::Path> GetMarbleIconPaths(const League& league) {
    std::vector<Page::QuestLabel::Path> paths;
    for (int index = 0; index < league.GetMarbleCount(); ++index) {
        paths.push_back(league.GetMarbleAtIndex(index)->IconPath());
    }
    return paths;
}

// A single marble not yet achieved decides the answer: of 5 marbles with only index 3 open, the
// loop stops there with false. A league with no marbles counts as cleared.
bool IsClearAllMarbleQuest(const League& league, const LeagueUser& member) {
    for (int index = 0; index < league.GetMarbleCount(); ++index) {
        if (!member.IsAchieveMarbleAtIndex(index)) return false;
    }
    return true;
}

bool IsClearAllComposerQuest(const LeagueUser& member) {
    const Shared<LeagueSchedule> schedule = LeagueSchedule::CurrentSchedule();
    if (!schedule) return false;

    for (int index = 0; index < schedule->ComposerCount(); ++index) {
        const Shared<Composer> composer = schedule->GetComposerAtIndex(index);
        // A composer counts as played only with a score above 0. One that the schedule cannot
        // supply leaves the quest open, while a schedule of no composers passes as cleared.
        if (!composer || member.GetScore(composer->Code()) <= 0) return false;
    }
    return true;
}

}  // namespace Program::Presents::Helper::PlayDetailPageHelper
