/*
 * Checks which piano the shelf puts in focus, given the pianos marked new, the selected one and
 * whether the focus is for equipping. All cases run on one sorted shelf.
 */
#include "controllers/piano/piano_shelf.h"

#include <optional>

#include "support/models/models_test.h"

namespace Testing {
namespace {

using Program::Presents::Helper::PianoShelf;

struct Shelf : ModelsTest {
    // The shelf reads the catalogue, so it can be built only after the content is open; the
    // optional delays it until then.
    Shelf() {
        OpenContent();
        shelf.emplace().Sort(PianoShelf::GroupBy::Regular, PianoShelf::SortBy::Basic);
    }

    std::optional<PianoShelf> shelf;  ///< Over the catalogue of the real sheets.
};

TEST_F(Shelf, TheFirstNewPianoTakesTheFocusUnlessItLeadsTheList) {
    constexpr int NONE = -1;
    struct Case {
        std::vector<int> news;
        int target;
        bool isEquip;
        int focus;
    };
    // Indexes are places in the sorted list. News at 1 and 2 with target 2 focuses 1, the first
    // new piano. Equipping keeps the target instead. If the new piano leads the list, nothing is
    // focused, even with another new one at 2, unless it is the target itself.
    const Case cases[] = {
        {{}, 1, false, 1},  {{}, NONE, false, NONE}, {{2}, NONE, false, 2},
        {{2}, 1, false, 2}, {{1, 2}, 2, false, 1},   {{2}, 1, true, 1},
        {{0}, 0, false, 0}, {{0}, 1, false, NONE},   {{0, 2}, 2, false, NONE},
    };
    ASSERT_EQ(shelf->ViewDatas()->Count(), 3);

    for (const Case& c : cases) {
        // Writes the mark on all three pianos, so no case inherits news from the one before.
        for (int index = 0; index < 3; ++index) {
            shelf->Listed(index)->isNew = std::ranges::find(c.news, index) != c.news.end();
        }
        shelf->Select(c.target == NONE ? nullptr : shelf->Listed(c.target)->piano);
        EXPECT_EQ(shelf->FocusIndex(nullptr, c.isEquip), c.focus)
            << "new " << testing::PrintToString(c.news) << ", target " << c.target << ", equip " << c.isEquip;
    }
}

}  // namespace
}  // namespace Testing
