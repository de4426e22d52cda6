/*
 * Tests the music of the menus through BgmManager, with excerpts of one second so that several can
 * pass in a short run of the game. An observer notes the code of each piece as it starts, and the
 * tests compare that record with the pieces they expect.
 */
#include "content/music/bgm_manager.h"

#include <gmock/gmock.h>

#include "core/observer/observer.h"
#include "net/records/music_data.h"
#include "support/models/models_test.h"
#include "support/models/sheets.h"

using namespace Program::Model::Service::Content;
using Program::Model::Domain::Asset::MusicData;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::Sheet;
using testing::UnorderedElementsAre;

namespace {

/// Three pieces are marked for the menus, and all excerpts last a second.
class MenuMusic : public Testing::ModelsTest {
protected:
    void SetUp() override {
        OpenContent();
        for (const auto& row : Sheet<MusicData>::Values()) {
            row->useBgm = row->code >= 101 && row->code <= 103;
            row->bgmEnd = row->bgmStart + 1;
            row->bgmFI = row->bgmFO = row->bgmNextTerm = 0;
        }
        // The manager is reset after the sheet has changed, so nothing it held from before carries
        // over into the test.
        BgmManager::Reset();
        Program::Core::Observer::Add("bgm.play", [this] { started.push_back(BgmManager::MusicData()->code); });
    }

    void TearDown() override { BgmManager::Reset(); }

    std::vector<int64_t> started;
};

TEST_F(MenuMusic, EveryMarkedPieceComesOnceBeforeAnyComesAgain) {
    ASSERT_TRUE(BgmManager::PlayRandom(false, false));
    game.WaitUntil([&] { return started.size() == 3; });
    EXPECT_THAT(started, UnorderedElementsAre(101, 102, 103));
}

TEST_F(MenuMusic, ASoloPieceGoesOnUntilItIsStopped) {
    const auto piece = Sheet<MusicData>::Get(102);
    ASSERT_TRUE(BgmManager::Play(piece, true, false));
    // Two and a half excerpts pass, and playing the same piece again succeeds. Still only one
    // start is noted, so neither the repeats nor the second call count as a new one.
    game.Run(2500ms);
    EXPECT_TRUE(BgmManager::Play(piece, true, false));
    EXPECT_THAT(started, ElementsAre(102));

    BgmManager::Stop(false);
    EXPECT_TRUE(BgmManager::IsStopWithFO());
    game.Run(2s);
    EXPECT_FALSE(BgmManager::IsPlaying());
    EXPECT_EQ(BgmManager::MusicData(), nullptr);
    EXPECT_THAT(started, ElementsAre(102));
}

TEST_F(MenuMusic, PiecesWithoutTheirAudioAreNotPlayed) {
    for (const auto& row : Sheet<MusicData>::Values()) {
        row->code += 9000;  // The downloaded file is named after it.
        // Both the downloaded file and the one named in the sheet have to be missing, as either
        // could supply the audio.
        row->audio = "res/absent.ogg";
    }
    EXPECT_FALSE(BgmManager::PlayRandom(false, false));
    EXPECT_FALSE(BgmManager::Play(nullptr, true, false));
}

}  // namespace
