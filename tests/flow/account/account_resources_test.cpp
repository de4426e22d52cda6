/*
 * Follows the pictures of the equipped piano from the "piano.selected" notification to the
 * announcement on "piano.selected.resource", and compares what the controller hands out with what
 * the loader holds. Loading runs while the game is stepped, so a test waits for readiness before
 * it reads a new picture.
 */
#include "account/pictures/cdn_loader.h"
#include "controllers/account/account_resource_controller.h"
#include "core/observer/observer.h"
#include "support/models/models_test.h"

using namespace Testing;
using Program::Core::Observer;
using Program::Model::Service::Content::CdnLoader;
using Pictures = Program::Presents::Helper::AccountResourceController;

namespace {

constexpr int64_t EBONY = 201;
constexpr int64_t ROSEWOOD = 202;

class AccountResources : public ModelsTest {
protected:
    void SetUp() override {
        OpenContent();
        Pictures::Open();
        // The callback owns a share of the counter instead of a reference into the fixture, so the
        // counter outlives any late notification.
        Observer::Add("piano.selected.resource", [count = announcements] { ++*count; });
    }

    static void Equip(std::optional<int64_t> piano) { Observer::Notify("piano.selected", piano); }

    std::shared_ptr<int> announcements = std::make_shared<int>(0);
};

TEST_F(AccountResources, HoldsThePicturesOfTheEquippedPianoAlone) {
    EXPECT_TRUE(Pictures::GetDefaultPicture());
    Equip(EBONY);
    game.WaitUntil(&Pictures::IsPrepareSelectedPianoResources);
    // The pictures are ready already, so the repeat is announced without a further wait: 1 for the
    // load and 1 for this makes 2.
    Equip(EBONY);
    EXPECT_EQ(*announcements, 2);

    Equip(ROSEWOOD);
    // The old pictures are given up at the change itself, before the new ones have arrived.
    EXPECT_FALSE(Pictures::GetSelectedPianoIcon());
    EXPECT_FALSE(CdnLoader::IsPreparePianoSkin(EBONY));
    game.WaitUntil(&Pictures::IsPrepareSelectedPianoResources);
    EXPECT_EQ(Pictures::GetSelectedPianoSideSkin(), CdnLoader::GetPianoSkin(ROSEWOOD)->DataAt(2));

    Pictures::Close();
    EXPECT_FALSE(Pictures::GetSelectedPianoSmallBackSkin());
    EXPECT_FALSE(CdnLoader::IsPreparePianoSmallSkin(ROSEWOOD));
}

TEST_F(AccountResources, AChangeDuringTheLoadLeavesOtherHoldersTheirPictures) {
    // The test takes its own hold on this skin, which must survive the controller letting go of
    // it.
    CdnLoader::LoadPianoSkin(EBONY);
    game.WaitUntil([] { return CdnLoader::IsPreparePianoSkin(EBONY); });
    CdnLoader::LoadPianoIcon(EBONY);

    Equip(EBONY);
    Equip(ROSEWOOD);
    game.WaitUntil(&Pictures::IsPrepareSelectedPianoResources);
    // Gives a late reply for the first piano time to arrive; if it were announced, the count would
    // pass 1.
    game.Run(200ms);

    EXPECT_EQ(*announcements, 1);
    EXPECT_EQ(Pictures::GetSelectedPianoIcon(), CdnLoader::GetPianoIcon(ROSEWOOD)->DataAt(0));
    EXPECT_TRUE(CdnLoader::IsPreparePianoSkin(EBONY));
}

}  // namespace
