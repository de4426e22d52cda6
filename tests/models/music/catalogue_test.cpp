/*
 * Tests the catalogue of composers, pieces and charts, with the rotation and the league schedule
 * that refer to it. Each test starts from small sheets written by the fixture, which then reopens
 * the services so that they work from the new rows. The tests look pieces up by code and by
 * position, and feed the rotation from replaced server replies.
 */
#include <gmock/gmock.h>

#include "content/composers/composer.h"
#include "content/league/league_schedule.h"
#include "net/records/composer_data.h"
#include "net/records/league_data.h"
#include "net/records/music_data.h"
#include "support/models/player_test.h"
#include "support/models/sheets.h"

using namespace Program::Model::Service::Content;
using namespace Program::Model::Domain::Asset;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The codes run against the sheet indexes, 70 for composer 1 and 5 for composer 2, so sorting by
// code would fail the tests.
constexpr int64_t LATE_COMPOSER = 1, EARLY_COMPOSER = 2;

std::vector<int64_t> Codes(const auto& records) {
    std::vector<int64_t> codes;
    for (const auto& record : records) codes.push_back(record->Code());
    return codes;
}

std::vector<int64_t> InRotation() {
    Music::List musics = Music::Musics();
    // The pieces are removed from a local copy, which leaves the catalogue as it is and keeps its
    // order.
    std::erase_if(musics, [](const auto& music) { return !music->IsRotation(); });
    return Codes(musics);
}

/// Two composers and four pieces, whose sheets are in another order than their indexes. Only the pieces 10 and 30 have
/// a chart, a Hard one, and 30 is hidden.
class Catalogue : public PlayerTest {
protected:
    void SetUp() override {
        SignUp();
        Sheet<ComposerData>::Clear();
        Sheet<MusicData>::Clear();
        AddComposer(LATE_COMPOSER, 70);
        AddComposer(EARLY_COMPOSER, 5);

        AddPiece(10, EARLY_COMPOSER, 9).hardPatternId = AddHardChart(102, 9);
        AddPiece(20, LATE_COMPOSER, 1);
        MusicData& hidden = AddPiece(30, EARLY_COMPOSER, 2);
        hidden.isHidden = true;
        hidden.hardPatternId = AddHardChart(302, 10);
        AddPiece(40, EARLY_COMPOSER, 4);
        // This has to come after the last row, since rows added later wouldn't be part of what the
        // services set up on opening.
        Reopen<Music, Composer>();
    }

    static void AddComposer(int64_t code, int index) {
        ComposerData& row = AddRow<ComposerData>(code);
        row.index = index;
        row.colorCode = "#d9a05b";
    }

    static MusicData& AddPiece(int64_t code, int64_t composer, int index) {
        MusicData& row = AddRow<MusicData>(code);
        row.composerId = composer;
        row.index = index;
        return row;
    }

    static int64_t AddHardChart(int64_t code, int level) {
        PatternData& row = AddRow<PatternData>(code);
        row.patternType = static_cast<int>(PatternType::Hard);
        row.difficult = level;
        return code;
    }

    Music::UpdateResult UpdateRotation(const Fault& reply) {
        server.Faults().Set("Music/getRotationList", reply.Once());
        return Answer<Music::UpdateResult>([](auto done) { Music::UpdateRotationStatus(done); });
    }
};

TEST_F(Catalogue, ComposersAndPiecesAreSortedByTheSheetAndNumberedByPosition) {
    EXPECT_THAT(Codes(Composer::Composers()), ElementsAre(EARLY_COMPOSER, LATE_COMPOSER));
    // Index gives the position in the sorted list, here 1, and not the 70 from the sheet.
    EXPECT_EQ(Composer::Get(LATE_COMPOSER)->Index(), 1);
    EXPECT_EQ(Composer::GetComposerAtIndex(2), nullptr);

    // The composer's place counts before the piece's own index. Pieces 30, 40 and 10 have the
    // indexes 2, 4 and 9 under the first composer, and 20 comes last despite its index of 1.
    EXPECT_THAT(Codes(Music::Musics()), ElementsAre(30, 40, 10, 20));
    EXPECT_THAT(Codes(Music::CollectableMusics()), ElementsAre(40, 10, 20));
    // Without the hidden piece 30 the first composer has 40 at position 0 and 10 at position 1.
    EXPECT_EQ(Music::GetMusic(10)->CollectableIndex(), 1);
    EXPECT_EQ(Music::GetMusicAtCollectableIndex(0, 1), Music::GetMusic(10));
    // The second composer has a single piece, so position 1 is past the end.
    EXPECT_EQ(Music::GetMusicAtIndex(1, 1), nullptr);
    EXPECT_EQ(Composer::Get(EARLY_COMPOSER)->FindCollectableMusicIndex(30), -1);

    // Pieces can't be listed without their composers: the list comes back empty and one message is
    // logged.
    Composer::Close();
    EXPECT_THAT(Music::Musics(), IsEmpty());
    EXPECT_EQ(game.Log().Take("REQUIRE_COMPOSER_OPEN"), 1);
}

TEST_F(Catalogue, MasterIsAnUnrankedCopyOfHardAndAMissingChartIsAPlaceholder) {
    using enum Music::Pattern::Category;
    const auto hard = Music::GetPattern(102, Basic);
    // Both lookups use code 102, as the Master chart has no row of its own; only the category
    // tells them apart.
    const auto master = Music::GetPattern(102, Master);
    EXPECT_EQ(hard->Type(), PatternType::Hard);
    EXPECT_EQ(master->Type(), PatternType::Master);
    EXPECT_EQ(master->Path(), hard->Path());
    EXPECT_TRUE(hard->EnableRanking());
    EXPECT_FALSE(master->EnableRanking());

    EXPECT_FALSE(hard->UnknownDifficult());
    EXPECT_TRUE(Music::GetPattern(302, Master)->UnknownDifficult());
    // The chart 302 is left out because its piece is hidden, and -1 is the code of a placeholder.
    EXPECT_THAT(Codes(Music::GetCollectablePatternsByType(PatternType::Master)), ElementsAre(102, -1));

    // The placeholder keeps the type that was asked for but has no path, so callers get an object
    // and not null.
    const auto missing = Music::GetPatternAtMusicCode(10, PatternType::Easy);
    EXPECT_EQ(missing->Code(), -1);
    EXPECT_EQ(missing->Type(), PatternType::Easy);
    EXPECT_EQ(missing->Path(), nullptr);

    Music::Close();
    // A chart that is still held after the service has closed throws when it is used.
    EXPECT_ANY_THROW(master->Code());
}

TEST_F(Catalogue, TheRotationChangesOnlyOnSuccess) {
    using enum Music::UpdateResult;
    // The unknown code 999 is skipped and the update still succeeds. The pieces are listed in
    // catalogue order, not in that of the reply.
    EXPECT_EQ(UpdateRotation(Fault::Reply(R"({"code":100,"result":{"music1":20,"music2":999,"music3":10}})")), Ok);
    EXPECT_THAT(InRotation(), ElementsAre(10, 20));
    EXPECT_EQ(Composer::Get(EARLY_COMPOSER)->GetRotationMusic(), Music::GetMusic(10));

    EXPECT_EQ(UpdateRotation(Fault::Code(1)), Except);
    EXPECT_THAT(InRotation(), ElementsAre(10, 20));

    // A success that names no pieces empties the rotation, unlike the failure above, which keeps
    // it.
    EXPECT_EQ(UpdateRotation(Fault::Code(100)), Ok);
    EXPECT_THAT(InRotation(), IsEmpty());
}

TEST_F(Catalogue, TheLeaguePlaysTheComposersOfTheServersDay) {
    constexpr int TODAY = 15;
    Sheet<LeagueScheduleData>::Clear();
    LeagueScheduleData& row = AddRow<LeagueScheduleData>(TODAY);
    row.composerId1 = LATE_COMPOSER;
    // No composer has this code. The place stays in the schedule as null, so the count is still 3
    // and the next composer keeps index 2.
    row.composerId2 = 999;
    row.composerId3 = EARLY_COMPOSER;
    Reopen<LeagueSchedule>();

    const auto schedule = LeagueSchedule::CurrentSchedule();
    EXPECT_EQ(schedule->ComposerCount(), 3);
    EXPECT_EQ(schedule->Composer2(), nullptr);
    EXPECT_EQ(schedule->QueryIndexByComposer(Composer::Get(EARLY_COMPOSER)), 2);

    // Thirteen hours later the server is on the next day, for which the sheet has no row.
    Pass(13h);
    EXPECT_EQ(LeagueSchedule::CurrentSchedule(), nullptr);
}

}  // namespace
