/*
 * Checks how the collection page turns a player's records into the state of each piece, and how
 * the stat points shown for a composer are brought up to date. The view data is a snapshot: it is
 * built from the player's music and composer status, and later changes to that status show only
 * after a rebuild or an explicit update. The tests therefore change the status first and then look
 * at a new or an updated snapshot.
 */
#include "controllers/composer_page/composer_page_helper.h"

#include <gtest/gtest.h>

#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/music/music_status.h"
#include "support/models/player_test.h"

namespace {

using namespace Program::Presents::Helper::ComposerPageHelper;
using namespace Program::Model::Service::Content;
using State = Unit::MusicButton::State;

class ComposerPages : public Testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignUp();
        server.ClearStage(1);
        LogIn();
    }

    // Builds a new snapshot from the status at the moment of the call; a kept result does not
    // follow later records.
    static Unit::ComposerViewDatas Collection() {
        Unit::ComposerViewDatas::Records records;
        SetCollectionViewDatas(*Account::GetMyMusicStatus(), *Account::GetMyComposerStatus(), records, false, true);
        return Unit::ComposerViewDatas(records);
    }
};

TEST_F(ComposerPages, OnlyFiveStarsGildAPieceAndOnlyAtTheirOwnDifficulty) {
    const auto music = Music::GetMusic(101);
    // Rebuilds the collection on every call, so a record applied by earn shows in the next read.
    // The category picks the difficulty: 0 is Easy and 2 is Hard.
    const auto entry = [&](int category) {
        return Collection()[music->GetComposer()->Index()]->musicViewDatas[category]->Item(music->CollectableIndex());
    };
    const auto earn = [&](int stars, bool allCombo) {
        Account::GetMyMusicStatus()->GetStdRecordBundle().ApplyRecord(music->Item(PatternType::Easy), 1, 1, 1, stars,
                                                                      allCombo, false);
    };

    // Four stars with a full combo leave the piece merely Opened; the combo is shown by its own
    // tier, apart from the stars.
    earn(4, true);
    EXPECT_EQ(entry(0)->state, State::Opened);
    EXPECT_EQ(entry(0)->allcomb, Unit::MusicButton::AllComboState::Tier1);

    earn(5, false);
    EXPECT_EQ(entry(0)->state, State::Golden);
    // The record was made on Easy, so Hard keeps its zero stars and stays Opened.
    EXPECT_EQ(entry(2)->state, State::Opened);
    EXPECT_EQ(entry(2)->star, 0);
    EXPECT_EQ(entry(2)->difficult, music->Item(PatternType::Hard)->Difficult());
}

TEST_F(ComposerPages, TheRotationLendsALockedPieceOnlyWhereItCounts) {
    // The rotation has to be known before the search, or no piece would count as lent.
    Answer<Music::UpdateResult>([](auto done) { Music::UpdateRotationStatus(done); });
    const Music::List musics = Music::CollectableMusics();
    const auto lent = std::ranges::find_if(musics, [](const auto& music) { return music->IsRotation(); });
    ASSERT_NE(lent, musics.end());

    const auto stateOf = [&](bool rotation, bool forceGolden) {
        return QueryPatternState(*Account::GetMyMusicStatus(), (*lent)->Item(PatternType::Hard), rotation, false,
                                 forceGolden, true);
    };
    // Forcing gold does not unlock: without the rotation the piece stays Locked, with it the same
    // flag gives Golden.
    EXPECT_EQ(stateOf(false, true), State::Locked);
    EXPECT_EQ(stateOf(true, false), State::Opened);
    EXPECT_EQ(stateOf(true, true), State::Golden);
}

TEST_F(ComposerPages, StatPointsFollowOnlyThePlayersOwnNews) {
    Unit::ComposerViewDatas composers = Collection();
    const int64_t me = Account::GetUserObjectId(), fifth = Composer::GetComposerAtIndex(4)->Code();
    // The snapshot was taken before this, so its entries still say 1 while the status already says
    // 3.
    for (const auto& composer : Composer::Composers()) {
        Account::GetMyComposerStatus()->ApplyStat(composer->Code(), 3, 0, false, false);
    }

    UpdateComposerStat(composers, me + 1);
    // The pair holds a player and a composer; news about another player must leave the fifth
    // composer at 1.
    UpdateSpecificComposerStat(composers, {me + 1, fifth});
    EXPECT_EQ(composers[4]->statPoint, 1);

    // The player's own news refreshes the named composer alone: index 4 goes to 3 and index 5
    // stays at 1 until the general update.
    UpdateSpecificComposerStat(composers, {me, fifth});
    EXPECT_EQ(composers[4]->statPoint, 3);
    EXPECT_EQ(composers[5]->statPoint, 1);

    UpdateComposerStat(composers, me);
    EXPECT_EQ(composers[5]->statPoint, 3);
}

}  // namespace
