#pragma once

#include <string>
#include <vector>

#include "screens/collection/composer_view_data.h"
#include "screens/ranking/league/league_ranking_view_data.h"
#include "views/widgets/timer_label.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

namespace Collection = CollectionPlay::ComposerPageUnit;

struct LeagueMusicViewData : Collection::MusicViewData {
    int highestUserCount = 0;  ///< The members whose best for the composer is on this piece.
    bool isRotation = false;
    std::string myScore, myScoreTitle;
};

/// The collection's list serves the league too, and holds LeagueMusicViewData here.
using LeagueMusicViewDatas = Collection::MusicViewDatas;

struct LeagueComposerViewData : Collection::ComposerViewData {
    std::string timerFormat;
    Common::TimerLabel::Data timerData;
    bool resetTimer = false;
    std::string tierGradeText;
};

using LeagueComposerViewDatas = Collection::BasicComposerViewDatas<LeagueComposerViewData>;

/// One composer's tab, with the player's standing for that composer.
struct MenuViewData {
    Shared<Engine::Sprite> icon;
    std::string name;
    int64_t rank = 0;  ///< From 1; 0 for none.
    int64_t bestScore = 0;
};

using MenuViewDatas = Common::ViewDatas<MenuViewData>;

/// An overview of the league.
struct LeagueTotalViewData {
    std::string winCountTitleText;
    std::vector<Shared<Engine::Sprite>> smallComposerIcons;
    std::string timerFormat;
    int64_t startTimeSec = 0, totalTimeSec = 0, tighteningTimeSec = 0;
    Shared<Ranking::LeagueRankingViewDatas> rankingViewDatas;
};

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit
