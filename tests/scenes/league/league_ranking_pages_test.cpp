/*
 * Checks in which order a page list of league rankings takes its cells: first those built in
 * advance, then new ones from its template. The list is built on a stage, handed one ready page,
 * and given five pages of data. Each visible page must then show the rankings that belong to its
 * index.
 */
#include "screens/ranking/league/league_ranking_pages.h"

#include <gtest/gtest.h>

#include "scenes/kit/league_widgets.h"
#include "scenes/kit/lists.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using namespace Program::View::Content::Ranking;
using namespace Program::View::Content::Ranking::League::LeaguePageUnit;
using Engine::Builder;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;

// Each page gets its own row list, though the rows read the same. The test compares the lists by
// reference, so sharing one between pages would let a wrong page pass.
Shared<LeagueRankingPageViewDatas> Pages(int count) {
    const auto pages = MakeShared<LeagueRankingPageViewDatas>();
    for (int page = 0; page < count; ++page) {
        const auto rows = MakeShared<LeagueRankingViewDatas>();
        for (int rank = 1; rank <= 10; ++rank) {
            const auto row = MakeShared<LeagueRankingViewData>();
            row->rank = rank;
            row->nickname = "Fanny";
            rows->Add(row);
        }
        pages->Add(MakeShared<LeagueRankingPageViewData>(rows));
    }
    return pages;
}

TEST(LeagueRankingPages, ThePagesBuiltInAdvanceAreDrawnBeforeAnyOfTheTemplate) {
    Stage stage;
    Ref<LeagueRankingPageListView> list;
    stage.Build([&list](Builder root) {
        const Builder node = root.Child("Pages").FillX().Height(480);
        list = node.Add<LeagueRankingPageListView>();
        Kit::PageList(node, *list, {.pageLength = 400}, [](Builder page) {
            page.Add<LeagueRankingPageCellView>().listView = Kit::LeagueRankingList(page.Child("List").Fill());
        });
    });
    // Two pages show at once: the first in the middle, the next at its side.
    const std::vector<Ref<LeagueRankingPageCellView>> built{
        list->cellViewPrefab->Instantiate(list->GetNode())->Get<LeagueRankingPageCellView>()};
    // Has to be set before the data arrives, since that is when the list starts to need cells.
    list->preloadedCellViews = built;

    const auto pages = Pages(5);
    list->ToController<LeagueRankingPageListView::Controller>()->ResetByViewDataReference(pages);
    stage.Run(100ms);

    int fromTemplate = 0;
    for (const Ref<LeagueRankingPageCellView>& page : list->GetNode().GetAllInChildren<LeagueRankingPageCellView>()) {
        // Leaves out cells that are not on show, which have no page of data to compare.
        if (!page->GetNode().IsActiveInTree()) continue;
        SCOPED_TRACE(page->Name());
        const auto drawn = page->RankingListView().ToController<League::LeagueRankingListView::Controller>();
        // Cells are named after their index, so the cell named "1" must hold the very list of page
        // 1.
        EXPECT_EQ(drawn->ViewDatasReference(), pages->Item(std::stoi(page->Name()))->rankingViewDatas);
        fromTemplate += std::ranges::find(built, page) == built.end() ? 1 : 0;
    }
    // The list gives up its entries as it uses them. The test's own copy in built still holds the
    // reference for the checks around this one.
    EXPECT_TRUE(list->preloadedCellViews.empty());
    for (const auto& page : built) EXPECT_TRUE(page->GetNode().IsActiveInTree());
    // Two pages are visible and one was built in advance, which leaves one for the template.
    EXPECT_EQ(fromTemplate, 1) << "once the built page was used up";
}

}  // namespace
}  // namespace Testing
