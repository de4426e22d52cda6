/*
 * Checks the tour: which stages of a pack are cleared, open, locked or for sale, where a pack
 * opens, which packs count as new, and how stages are built from table rows. Progress comes either
 * from the test server, through Update, or straight from a status object, through ClassicAfter.
 * Tests that edit rows open the content first and the tour afterwards, because opening the tour is
 * what reads the rows. The states are compared as short strings with a letter for each stage.
 */
#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "content/game/game.h"
#include "content/music/music.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "foundation/models/model.h"
#include "net/records/tour_data.h"
#include "platform/engine/storage/preferences.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using namespace Program::Model::Domain::Asset;
using enum Program::Model::Domain::Type::PatternType;
using Engine::Shared;
using Program::Model::Domain::Entity::TourStatus;
using testing::ElementsAre;

namespace {

constexpr int64_t CLASSIC = 0, SALON = 1, ENCORES = 2;

/// A letter for each stage: cleared (x), open (o), locked (-) or for sale ($).
std::string StatesOf(int64_t pack, PatternType type) {
    // The number of a state is its index in the four letters, so the enum has to keep the order
    // cleared, open, locked, for sale.
    std::string states;
    for (const auto& tour : *Tour::GetPackage(pack)->GetTours(type))
        states += "xo-$"[static_cast<int>(tour->GetState())];
    return states;
}

/// Opens the tour anew, with the last cleared stages of the built-in pack.
Shared<TourPackage> ClassicAfter(int64_t easy, int64_t normal, int64_t hard) {
    // The status names no pack, and its progress lands in the built-in one.
    const auto status = Engine::MakeShared<TourStatus>();
    status->easyLastStage = easy;
    status->normalLastStage = normal;
    status->hardLastStage = hard;

    // Opening comes first because it builds the tour anew, and the pack is fetched last so that it
    // belongs to this tour and carries the new progress.
    Tour::Open();
    Tour::UpdateLastStatuses({status});
    Tour::ResetStatuses();
    return Tour::GetPackage(CLASSIC);
}

class Tours : public Testing::PlayerTest {
protected:
    // Answer turns the callback into a return value, so the lines after a call can rely on the
    // update having succeeded or the test being marked as failed.
    void Update() {
        EXPECT_EQ(Answer<Tour::UpdateResult>([](auto done) { Tour::Update(done); }), Tour::UpdateResult::Ok);
    }
};

TEST_F(Tours, TheServersProgressGivesEveryStageItsState) {
    SignUp();
    for (int stage = 1; stage <= 3; ++stage) server.ClearStage(stage, Server::Difficulty::Normal);
    Update();

    // Three cleared stages open the fourth. Each difficulty keeps its own progress: Hard starts
    // with its first stage open, but Master stays locked until the other three are finished.
    EXPECT_EQ(StatesOf(CLASSIC, Normal), "xxxo--");
    EXPECT_EQ(StatesOf(CLASSIC, Hard), "o-----");
    EXPECT_EQ(StatesOf(CLASSIC, Master), "------");
    EXPECT_EQ(StatesOf(SALON, Easy), "$$$");
    // Stage 1 of Hard is open, so stage 2 is the first locked one and stage 3 is not.
    EXPECT_TRUE(Tour::GetPackage(CLASSIC)->GetTour(Hard, 2)->IsFirstLocked());
    EXPECT_FALSE(Tour::GetPackage(CLASSIC)->GetTour(Hard, 3)->IsFirstLocked());
    // The built-in pack counts as collected although it is not purchased, as the last check shows.
    EXPECT_EQ(Tour::QueryCollectedPackageCount(), 1);

    constexpr int64_t WEEK_MEMBERSHIP = 21;
    server.Grant(WEEK_MEMBERSHIP);
    // The grant is made on the server, and the new login brings it to the client.
    LogIn();
    EXPECT_EQ(StatesOf(SALON, Easy), "ooo");
    // In this pack the first Master stage is open at once, with no other difficulty finished.
    EXPECT_EQ(StatesOf(SALON, Master), "o--");
    EXPECT_TRUE(Tour::GetPackage(SALON)->IsPurchased());
    EXPECT_FALSE(Tour::GetPackage(CLASSIC)->IsPurchased());
}

TEST_F(Tours, APackOpensOnItsFurthestStageAndMasterAfterAllTheOthers) {
    OpenContent();
    // The first three numbers are the last cleared stages, and the expected stage is the one
    // after. The furthest difficulty wins, so {4, 2, 2} gives Easy 5, and a tie for the lead goes
    // to the harder one, so {4, 2, 4} gives Hard 5. A fresh pack still starts at Easy 1. A
    // difficulty with all six stages cleared drops out, so {6, 2, 0} gives Normal 3.
    struct Case {
        int easy, normal, hard;
        PatternType type;
        int stage;
    };
    for (const Case& c : {Case{0, 0, 0, Easy, 1},
                          {4, 2, 2, Easy, 5},
                          {4, 2, 4, Hard, 5},
                          {3, 3, 1, Normal, 4},
                          {6, 2, 0, Normal, 3},
                          {6, 0, 0, Hard, 1},  // With Easy done, a tie goes to the harder of the other two.
                          {6, 6, 0, Hard, 1},
                          {6, 6, 6, Master, 1}}) {
        const auto pack = ClassicAfter(c.easy, c.normal, c.hard);
        EXPECT_EQ(pack->GetProgressingTour(), pack->GetTour(c.type, c.stage)) << c.easy << c.normal << c.hard;
    }

    const auto pack = ClassicAfter(6, 6, 5);
    EXPECT_EQ(StatesOf(CLASSIC, Master), "------");
    // Passing on from the sixth and last Hard stage finishes Hard without a new status, and Master
    // opens in the same pack object.
    pack->HardTours()->SetNextTour(pack->GetTour(Hard, 6));
    EXPECT_EQ(StatesOf(CLASSIC, Master), "o-----");
}

TEST_F(Tours, SeenPacksAreStoredUnderTheUsersOwnKey) {
    SignUp();
    // The key ends in the user's id, so it can be built only after the sign-up.
    const std::string key = "nofxmoljphkikjv." + std::to_string(Account::GetUserObjectId());

    // No pack has the code 77, so the update drops it from the stored list and keeps 1, which
    // leaves two packs new.
    Engine::Preferences::SetString(key, "[1,77]");
    Update();
    EXPECT_EQ(Engine::Preferences::GetString(key), "[1]");
    EXPECT_EQ(Tour::GetNewPackageCount(), 2);

    Tour::AddSeenAllPackages(Account::GetUserObjectId());
    Update();
    EXPECT_EQ(Tour::GetNewPackageCount(), 0);

    // A list that cannot be parsed counts as empty: even the 1 that is still legible is lost, and
    // the pack is new again.
    Engine::Preferences::SetString(key, "[1,");
    Update();
    EXPECT_TRUE(Tour::IsNewPackage(SALON));
}

TEST_F(Tours, RowsWithAnUnknownChartOrPieceAreLoggedAndSkipped) {
    OpenContent();
    // Row 2 loses its chart and is skipped. Row 1 moves to stage 50 and so to the end, which shows
    // that stages are ordered by their stage number and not by their code.
    MVC::Model<int64_t, TourNormalStageData>::Get(2)->patternId = 99'991;
    MVC::Model<int64_t, TourNormalStageData>::Get(1)->stage = 50;
    MVC::Model<int64_t, TourPackData>::Get(ENCORES)->musicId.SetRawString("[110,999,112]");
    Tour::Open();

    EXPECT_THAT(Tour::GetPackage(CLASSIC)->NormalTours()->TourCodes(), ElementsAre(3, 4, 5, 6, 1));
    EXPECT_THAT(Tour::GetPackage(ENCORES)->HardTours()->TourCodes(), ElementsAre(10, 12));
    EXPECT_EQ(Tour::GetPackage(ENCORES)->GetMusicCount(), 2);
    EXPECT_EQ(game.Log().Take("TOUR:UNKNOWN_PATTERN:99991"), 1);
    EXPECT_EQ(game.Log().Take("TOUR:UNKNOWN_MUSIC:999"), 1);
    // The unknown piece is reported once for the pack, and then once for each of the four
    // difficulties that would have had a stage for it.
    EXPECT_EQ(game.Log().Take("TOUR:INVALID_MUSIC_ID:999"), 4);
}

TEST_F(Tours, PacksAreOrderedByTheirWholeCode) {
    OpenContent();
    // Taken as 32-bit numbers, this code would be negative and its difference from the built-in pack's overflow.
    constexpr int64_t FAR_CODE = 3'000'000'000;
    // Cut to 32 bits the code would be -1,294,967,296 and the pack would come first. Compared
    // whole, it moves from second place to last.
    MVC::Model<int64_t, TourPackData>::Get(SALON)->code = FAR_CODE;
    Tour::Open();

    EXPECT_EQ(Tour::GetPackageAtIndex(0)->Code(), CLASSIC);
    EXPECT_EQ(Tour::GetPackageAtIndex(1)->Code(), ENCORES);
    EXPECT_EQ(Tour::GetPackageAtIndex(2)->Code(), FAR_CODE);
}

TEST_F(Tours, AStageCarriesItsRowsConditions) {
    using enum Tour::TourMissionType;
    OpenContent();
    // Counts get a separator for thousands, a negative score is shown as 0, and a percentage has
    // decimals only where it needs them.
    EXPECT_EQ(Tour::ToMissionValueString(ComboGreaterThan, 12345), "12,345");
    EXPECT_EQ(Tour::ToMissionValueString(ScoreGreaterThan, -4), "0");
    EXPECT_EQ(Tour::ToMissionValueString(AccuracyGreaterThan, 97.5), "97.5%");
    EXPECT_EQ(Tour::ToMissionValueString(AccuracyGreaterThan, 95), "95%");

    // The stage takes its chart from the difficulty chosen in Game, so this has to be set before
    // the stage is fetched.
    Game::SetPatternType(Master);
    const Shared<Stage> stage = Stage::GetStage(GameModeType::TourPlay, 8);
    // Stage codes run on through the packs, while the name counts within one: code 8 comes after
    // the six stages of the built-in pack and is the second of the next.
    EXPECT_EQ(stage->Name(), "Master.2");
    EXPECT_EQ(stage->GetPattern(0), Music::GetMusic(108)->Item(Master));
    EXPECT_EQ(stage->GetFadeMissionValue(), 2);
    EXPECT_EQ(stage->GetSpeedMissionValue(), 0);
    EXPECT_EQ(stage->GetMissLimitValue(), 9);

    // An unknown id gives an invalid object for a collection but null for a tour or a league, so
    // callers need a different check for each mode.
    EXPECT_FALSE(Stage::GetStage(GameModeType::CollectionPlay, 999)->IsValid());
    EXPECT_EQ(Stage::GetStage(GameModeType::TourPlay, 999), nullptr);
    EXPECT_EQ(Stage::GetStage(GameModeType::LeaguePlay, 999), nullptr);
}

}  // namespace
