#include "content/settings/locale.h"
#include "controllers/ranking/league_ranking_helper.h"
#include "support/models/models_test.h"

namespace Testing {
namespace {

using Program::Model::Service::Content::Locale;
using Program::Presents::Helper::LeagueRankingHelper;

std::vector<std::string> Titles() {
    const auto titles = LeagueRankingHelper::GetTopLabelData();
    return {titles.rank, titles.playerAndPrincipals, titles.score, titles.placement, titles.reward};
}

struct LeagueTitles : ModelsTest {
    LeagueTitles() { OpenContent(); }
};

TEST_F(LeagueTitles, ComeFromTheSheetAndElseAreTheirKeys) {
    for (const std::string& title : Titles()) {
        EXPECT_FALSE(title.empty());
        EXPECT_FALSE(title.ends_with('_')) << title;
    }

    Locale::SetLanguage("de-DE");
    EXPECT_EQ(Titles(),
              (std::vector<std::string>{"RANK_", "PLAYER_AND_PRINCIPALS_", "SCORE_", "PLACEMENT_", "REWARD_"}));
}

}  // namespace
}  // namespace Testing
