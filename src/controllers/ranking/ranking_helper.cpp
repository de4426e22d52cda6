/*
 * Requests pages of the music and total rankings and turns their entries into list rows. Both page
 * loaders wrap their request in a delegate and hand it to LoadPage, which shows the busy
 * indicator, sorts the answers and offers a retry. Page entries go through SetAnotherRankViewData,
 * which passes the player's own entry on to SetMyRankViewData; either way SetRankingViewData
 * formats the shared fields. No state is kept between calls, though the rows draw on the current
 * account, piano and locale.
 */
#include "controllers/ranking/ranking_helper.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/composers/composer_status.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/piano/piano_level.h"
#include "content/settings/locale.h"
#include "controllers/account/account_resource_controller.h"
#include "controllers/busy.h"
#include "controllers/piano/piano_object_helper.h"
#include "core/errors/except_handler.h"
#include "flow/convert_helper.h"
#include "foundation/algorithm/oscillate.h"
#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "views/overlays/toast.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Action;
using Engine::Delegate;
using Engine::MakeShared;
using Engine::Shared;
using View::Content::Ranking::RankingLabel;

namespace {

constexpr int64_t TOP_PERCENT_TEXT = 17000000;
constexpr int64_t LEVEL_TEXT = 17000003;
constexpr int64_t UNRANKED_TEXT = 17000005;
constexpr int64_t TIMEOUT_TITLE_TEXT = 17020001;
constexpr int64_t TIMEOUT_MESSAGE_TEXT = 17020002;

/// The other players' rows swing through the slot types below this one.
constexpr int OWN_SLOT_TYPE = 3;

using RankState = RankingHelper::RankState;

// What the rank label needs to know about a place. The state defaults to TopRanked, so another
// player's entry, which is built without one, shows its number.
struct Standing {
    RankState state = RankState::TopRanked;
    int64_t rank = 0;
    double rate = 0;
    int64_t score = 0;
    double accuracy = 0;
};

// Fills the fields that own and other rows share. The callers reset the row and set its slot and
// piano fields beforehand.
void SetRankingViewData(RankingHelper::Row& row, std::string nickname, int level, const Standing& standing) {
    row.nickname = std::move(nickname);
    row.level = RankingHelper::GetLevelText(level);
    row.score = Ext::String::StringExtension::ToCommaSeparatedStringL(standing.score);
    row.accuracy = standing.accuracy;

    // Only TopRanked shows a number. Ranked and UnRanked both become OutOfRank with rank 0 and
    // differ just in the text: a percentage made from the rate, or the unranked label.
    const bool isNumber = standing.state == RankState::TopRanked;
    row.rank = isNumber ? standing.rank : 0;
    row.rankType = isNumber ? RankingLabel::RankType::Number : RankingLabel::RankType::OutOfRank;
    if (standing.state == RankState::Ranked) {
        row.outOfRank =
            Engine::Format(Locale::Get(TOP_PERCENT_TEXT, "TOP\n{0}%_"), RankingMyRank::CalcCeilPercent(standing.rate));
    } else {
        row.outOfRank = isNumber ? "" : Locale::Get(UNRANKED_TEXT, "UNRANKED_");
    }
}

// A missing rank counts as UnRanked. IsTopRanked has the last word: when it holds, the number is
// shown whatever IsUnRanked says.
Standing StandingOf(const Shared<RankingMyRank>& mine) {
    if (!mine) return {.state = RankState::UnRanked};

    const RankState belowTop = mine->IsUnRanked() ? RankState::UnRanked : RankState::Ranked;
    return {mine->IsTopRanked() ? RankState::TopRanked : belowTop, mine->Rank(), mine->Rate(), mine->Score(),
            mine->Accuracy()};
}

/// Appends the row of the page's entry, and gives whether it is the player's.
bool AddPageRow(const RankingHelper::Group& group, int index, RankingHelper::Rows& rows) {
    const auto row = MakeShared<RankingHelper::Row>();
    RankingHelper::SetAnotherRankViewData(group, index, *row);
    rows.Add(row);
    return row->userType == RankingLabel::UserType::You;
}

void LoadPage(const Delegate<void(Ranking::LoadGroupCallback)>& request,
              const Delegate<void(const RankingHelper::Group&)>& onLoaded, const Action& callback) {
    using Result = Ranking::LoadGroupResult;

    // BeginBusy runs as the request is made, and the capture keeps its end for the answer. The
    // indicator is ended before a handler puts up a list, toast or popup.
    request([=, endBusy = BeginBusy()](Result result, const RankingHelper::Group& group) {
        endBusy();
        // Empty counts as loaded, so onLoaded must cope with a group that has no ranks, as the
        // pager does by asking HasRank.
        if (result == Result::Ok || result == Result::Empty) {
            onLoaded(group);
        } else if (result == Result::Timeout) {
            RankingHelper::NetworkExceptToast();
        } else {
            // The retry repeats the same request with an empty callback, because the caller's
            // callback already runs below for this first answer. A successful retry still reaches
            // onLoaded.
            Model::Service::Implement::ExceptHandler::NetworkExcept(Engine::EnumName(result),
                                                                    [=] { LoadPage(request, onLoaded, {}); });
        }
        callback();
    });
}

}  // namespace

void RankingHelper::LoadMusicRankingPage(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                                         int64_t patternId, PatternType patternType, OnMusicLoaded onLoaded,
                                         Action callback) {
    const auto request = [=](Ranking::LoadGroupCallback answer) {
        Ranking::Music::LoadGroup(useTimeout, force, useGetMyRank, pageIndex, patternId, patternType, answer);
    };
    LoadPage(request, [=](const Group& group) { onLoaded(patternId, patternType, group); }, callback);
}

void RankingHelper::LoadTotalRankingPage(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                                         int64_t packId, PatternType type, OnTotalLoaded onLoaded, Action callback) {
    const auto request = [=](Ranking::LoadGroupCallback answer) {
        Ranking::Total::LoadGroup(useTimeout, force, useGetMyRank, pageIndex, packId, type, answer);
    };
    LoadPage(request, [=](const Group& group) { onLoaded(type, group); }, callback);
}

void RankingHelper::NetworkExceptToast() {
    View::Toast::Load(View::Toast::Type::Short, Locale::Get(TIMEOUT_TITLE_TEXT, "NOTICE_"),
                      Locale::Get(TIMEOUT_MESSAGE_TEXT, "Ranking Data download was unsuccessful_"), false);
    View::Toast::Show();
}

void RankingHelper::SetRankingViewDatas(const Group& group, int& myIndex, const Shared<Row>& myRankViewData,
                                        Rows& viewDatas, bool& isShownMyRank, std::optional<int> showCount) {
    isShownMyRank = false;
    if (!group || !group->GetPage()) return;

    // The index is that of the page entry, so myIndex matches the position in viewDatas only if
    // the list comes in empty. RankingPager clears it first.
    for (int index = 0; index < showCount.value_or(group->GetPage()->Count()); ++index) {
        if (AddPageRow(group, index, viewDatas)) {
            myIndex = index;
            isShownMyRank = true;
        }
    }

    // A player whose rank is not in the group gets a row after the page's. The index is read
    // before the row is added: with 50 rows in the list it becomes 50, the position the new row
    // takes.
    if (group->GetMyRank() && !group->GetMyRank()->IsInGroup()) {
        myIndex = viewDatas.Count();
        isShownMyRank = false;
        viewDatas.Add(myRankViewData);
    }
}

void RankingHelper::SetShortRankingViewDatas(const Group& group, Rows& viewDatas, int showCount) {
    if (!group) return;

    // One slot is held back for the player. With showCount 5 and a page of 100, the first four
    // entries are added; if the player is one of them, entry 4 fills the last row, otherwise the
    // player's own row does. With no page there are no leaders.
    const int leaders = std::min(group->GetPage() ? group->GetPage()->Count() : 0, showCount - 1);
    bool isAmongLeaders = false;
    for (int index = 0; index < leaders; ++index) isAmongLeaders |= AddPageRow(group, index, viewDatas);

    if (isAmongLeaders) {
        AddPageRow(group, leaders, viewDatas);
        return;
    }

    const auto own = MakeShared<Row>();
    SetMyRankViewData(group->GetMyRank(), *own);
    viewDatas.Add(own);
}

void RankingHelper::SetMyRankViewData(const Shared<MyRank>& myRank, Row& viewData) {
    const Shared<PianoItem> piano = PianoItem::YourPiano();
    // Clearing first keeps the icon and background of an earlier filling from surviving when there
    // is no piano now.
    viewData = {};
    viewData.slotType = OWN_SLOT_TYPE;
    viewData.userType = RankingLabel::UserType::You;
    viewData.pianoTier = PianoObjectHelper::GetPianoObjectState(piano);
    if (piano) {
        viewData.pianoIcon = AccountResourceController::GetSelectedPianoIcon();
        viewData.pianoBackground = AccountResourceController::GetSelectedPianoSmallBackSkin();
    }

    // Without a composer status the level is shown as 0.
    const Shared<ComposerStatus> status = Account::GetMyComposerStatus();
    SetRankingViewData(viewData, Account::Nickname(), status ? status->TotalStat() : 0, StandingOf(myRank));
}

void RankingHelper::SetAnotherRankViewData(const Group& group, int index, Row& viewData) {
    const Shared<Ranking> entry = group && group->GetPage() ? group->GetPage()->Item(index) : nullptr;
    if (!entry) return;

    // The player's own entry is drawn from the group's own rank and the current account, not from
    // the entry. This also gives the row the You mark that AddPageRow looks for.
    if (entry->Owner() == Account::GetUserObjectId()) {
        SetMyRankViewData(group->GetMyRank(), viewData);
        return;
    }

    const Shared<Piano>& piano = entry->GetPiano();
    viewData = {};
    // The bounds 0 and 2 keep slot type 3 for the player's row.
    viewData.slotType = Ext::Algorithm::Oscillate::CalcI(index, 0, OWN_SLOT_TYPE - 1);
    viewData.pianoTier = GetPianoTier(entry->GetPianoLevel(), piano);
    if (piano) {
        viewData.pianoIconAsync = piano->IconPath();
        viewData.pianoBackgroundAsync = piano->SmallBackPath();
    }
    SetRankingViewData(viewData, entry->Nickname(), entry->TotalComposerStat(),
                       {.rank = entry->Rank(), .score = entry->Score(), .accuracy = entry->Accuracy()});
}

std::string RankingHelper::GetLevelText(int level) {
    return Engine::Format(Locale::Get(LEVEL_TEXT, "LV. {0}_"), level);
}

View::Common::PianoObject::State RankingHelper::GetPianoTier(const Shared<PianoLevel>& pianoLevel,
                                                             const Shared<Piano>& piano) {
    if (!pianoLevel || !piano) return View::Common::PianoObject::State::Tier1;
    return ConvertHelper::ToPianoObjectState(PianoItem::CheckGrade(pianoLevel->Code()));
}

}  // namespace Program::Presents::Helper
