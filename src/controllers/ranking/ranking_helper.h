#pragma once

#include <optional>

#include "content/ranking/ranking.h"
#include "screens/ranking/ranking_view_data.h"

namespace Program::Presents::Helper {

/// Loads a page of a ranking behind the loading indicator, and turns it into the rows of a list.
class RankingHelper {
public:
    using Group = Engine::Shared<Model::Service::Content::RankingGroup>;
    using MyRank = Model::Service::Content::RankingMyRank;
    using PatternType = Model::Domain::Type::PatternType;
    using Row = View::Content::Ranking::RankingViewData;
    using Rows = View::Content::Ranking::RankingViewDatas;

    using OnMusicLoaded = Engine::Delegate<void(int64_t patternId, PatternType, const Group&)>;
    using OnTotalLoaded = Engine::Delegate<void(PatternType, const Group&)>;

    /// How a place is shown: as its number, as a percentage, or not at all.
    enum class RankState { TopRanked, Ranked, UnRanked };

    /// The flags are those of Ranking::Music::LoadGroup. A time-out shows a toast, and any other failure the network
    /// popup, whose retry loads again. `callback` runs once, after the first answer, whatever that is.
    static void LoadMusicRankingPage(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                                     int64_t patternId, PatternType patternType, OnMusicLoaded onLoaded,
                                     Engine::Action callback = {});
    static void LoadTotalRankingPage(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                                     int64_t packId, PatternType type, OnTotalLoaded onLoaded,
                                     Engine::Action callback = {});
    static void NetworkExceptToast();

    /// Appends the page's rows, and then `myRankViewData` for a player who is on no page. `myIndex` is written when
    /// the player has a row; `isShownMyRank` tells whether that row belongs to the page.
    static void SetRankingViewDatas(const Group& group, int& myIndex, const Engine::Shared<Row>& myRankViewData,
                                    Rows& viewDatas, bool& isShownMyRank, std::optional<int> showCount = {});
    /// Appends up to `showCount` rows: the leaders, with the player always among them.
    static void SetShortRankingViewDatas(const Group& group, Rows& viewDatas, int showCount);

    static void SetMyRankViewData(const Engine::Shared<MyRank>& myRank, Row& viewData);
    /// Leaves the row alone when the page has no such entry.
    static void SetAnotherRankViewData(const Group& group, int index, Row& viewData);

    /// "Lv. 12".
    static std::string GetLevelText(int level);
    /// The first tier when either is null.
    static View::Common::PianoObject::State GetPianoTier(
        const Engine::Shared<Model::Service::Content::PianoLevel>& pianoLevel,
        const Engine::Shared<Model::Service::Content::Piano>& piano);
};

}  // namespace Program::Presents::Helper
