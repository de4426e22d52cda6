#pragma once

#include "scenes/kit/palette.h"

namespace Program::View::Common {
class LeagueTierObject;
}

namespace Program::View::Content::Ranking::League {
class LeagueRankingLabel;
class LeagueRankingListView;
class TopRankIcon;
}  // namespace Program::View::Content::Ranking::League

/// The medals and rankings of the league, built and wired.
namespace Kit {

namespace LeagueViews = Program::View::Content::Ranking::League;

/// A tier's "Medal" of that side, which draws nothing until it has a picture.
Program::View::Common::LeagueTierObject& Medal(Builder node, float side);

/// A place in a ranking: gold, silver or bronze discs for the first three, and a plain number after them.
LeagueViews::TopRankIcon& PlaceMark(Builder node, float side = 30);

/// What a row of a season's results keeps free at its right, for the next tier and the prize.
inline constexpr float LEAGUE_OUTCOME_WIDTH = 312;

/// "Place", "Composer", "Nickname" with "Level", and "Score"; the player's own is lit. Best 48 units high.
LeagueViews::LeagueRankingLabel& LeagueRow(Builder node, bool withOutcome = false);

/// A scrolling list of such rows.
LeagueViews::LeagueRankingListView& LeagueRankingList(Builder node, bool withOutcome = false);

}  // namespace Kit
