/*
 * Compares the column titles of three league screens, first in the starting language and then in
 * one for which the sheet gives none. Every screen is reduced to the same five strings, so one
 * table of cases serves them all. The language is a setting shared by the whole program, so the
 * test sets it before each reading and puts it back at the end.
 */
#include "content/settings/locale.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "controllers/result/rank_up_controller.h"
#include "support/models/league_test.h"

namespace Testing {
namespace {

using Program::Model::Service::Content::Locale;
using Program::Presents::Helper::LeagueRankingHelper;
using Program::Presents::Helper::RankUpController;
using Titles = std::vector<std::string>;

// Fixes the order in which the expected lists are written: rank, players, score, placement,
// reward.
Titles Of(const LeagueRankingHelper::TopLabelData& titles) {
    return {titles.rank, titles.playerAndPrincipals, titles.score, titles.placement, titles.reward};
}

using LeagueTitles = LeagueTest;

// The three screens share rows of the sheet, but not the words that stand in for a missing row.
TEST_F(LeagueTitles, EachScreenComesFromTheSheetAndElseHasItsOwnWords) {
    // These titles come with the full rank-up parameters, so a small group is needed, though its
    // scores play no part in the check.
    const auto rankUp = [] {
        const auto league = MakeGroup({Member(901, 500), Member(Me(), 400)});
        return Of(RankUpController::GetTotalParam(league, 1, 0)->topLabelData);
    };
    struct Case {
        std::string screen;
        // Called twice per case, so that the titles are fetched anew after the language has
        // changed.
        std::function<Titles()> titles;
        Titles inEnglish, withoutSheet;
    };
    const std::vector<Case> cases{
        {"season result",
         [] { return Of(LeagueRankingHelper::GetResultTopLabelData()); },
         {"RANK", "PIANIST", "SCORE", "PLACEMENT", "REWARD"},
         {"RANK_", "PLAYERS_AND_PRINCIPALS", "SCORE_", "PLACEMENT_", "REWARD_"}},
        {"loading",
         [] { return Of(LeagueRankingHelper::GetLoadingTopLabelData()); },
         {"RANK", "PIANIST", "SCORE", "", ""},
         {"RANK_", "PLAYER_AND_PRINCIPALS_", "SCORE_", "", ""}},
        {"rank-up", rankUp, {"RANK", "PIANIST", "SCORE", "", ""}, {"Rank_", "PlayerAndPrincipals", "Score_", "", ""}},
    };

    const std::string english = Locale::Language();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.screen);
        // The case before left the language at German, so it has to be reset here.
        Locale::SetLanguage(english);
        EXPECT_EQ(each.titles(), each.inEnglish);
        Locale::SetLanguage("de-DE");
        EXPECT_EQ(each.titles(), each.withoutSheet);
    }
    // Later tests would otherwise start in German. The checks above do not stop the test on a
    // mismatch, so this line is still reached.
    Locale::SetLanguage(english);
}

}  // namespace
}  // namespace Testing
