#pragma once

#include "content/game/game_result.h"
#include "content/league/league.h"
#include "content/ranking/ranking_my_rank.h"
#include "screens/league_popups/league_ranking_popups.h"
#include "screens/result/rank_up_popup.h"

namespace Program::Presents::Helper {

/// The popups that congratulate the player on a better place after a play.
class RankUpController {
public:
    using RankUpPopup = View::Pop::Content::RankUpPopup;
    using LeaguePopup = View::Pop::Content::LeagueTotalRankUpPopup;
    using LeaguePtr = Engine::Shared<Model::Service::Content::League>;

    /// The player's own ranks and results, before and after the play.
    struct Change {
        Engine::Shared<Model::Service::Content::RankingMyRank> prev, next;
        Engine::Shared<Model::Service::Content::Game::PrevResult> prevResult;
        Engine::Shared<Model::Service::Content::Game::Result> nextResult;
    };

    /// Loads the popup, hidden. When it is open already, `onLoaded` runs at once.
    static void Open(Engine::Action onLoaded);
    /// Hides it first. The application's close does the same without running the end callback.
    static void Close();

    /// `endCallback` runs when the popup is hidden. Without both ranks nothing shows: it then runs at once, and the
    /// result is false.
    static bool ShowMusicRanking(const Change& change, Engine::Shared<Engine::Sprite> largeComposer,
                                 Engine::Action endCallback);
    static bool ShowTotalRanking(const Change& change, Engine::Action endCallback);
    static void Hide();

    static Engine::Ref<RankUpPopup> GetView();
    static bool IsOpened();
    static bool IsShown();

    /// Needs no Open. The indexes are places in the group's total list, from 0.
    static void OpenLeagueTotalRankUp(const LeaguePtr& league, int prevIndex, int newIndex,
                                      Engine::Action doneCallback);
    static Engine::Shared<LeaguePopup::Params> GetTotalParam(const LeaguePtr& league, int prevIndex, int newIndex);

private:
    /// Fills in what is particular to one ranking.
    using RefreshCommand = Engine::Delegate<void(RankUpPopup::Params&)>;

    static bool Show(const Change& change, const RefreshCommand& refresh, Engine::Action endCallback);
};

}  // namespace Program::Presents::Helper
