/*
 * Exercises the loading and release of picture groups that can share sprites and are counted by
 * their loads. Weak pointers show when the last owner lets a sprite go without keeping it alive
 * themselves. The later tests go through CommonResources, which loads its sets in turn and
 * preloads popups.
 */
#include <gmock/gmock.h>

#include "account/pictures/cdn_loader.h"
#include "account/pictures/common_resources.h"
#include "content/composers/composer.h"
#include "platform/engine/scene/resources.h"
#include "support/models/models_test.h"

using namespace Program::Model::Service::Content;
using Engine::Shared;
using Engine::Sprite;

namespace {

constexpr int64_t EBONY = 201;

using Pictures = Testing::ModelsTest;

TEST_F(Pictures, AGroupLivesUntilItsLastUnload) {
    OpenContent();
    int completed = 0;
    // Both loads complete, and both have to be undone before the group is released.
    for (int load = 0; load < 2; ++load) CdnLoader::LoadPianoSkin(EBONY, [&] { ++completed; });
    EXPECT_FALSE(CdnLoader::IsPreparePianoSkin(EBONY));
    game.WaitUntil([&] { return completed == 2; });

    ASSERT_EQ(CdnLoader::GetPianoSkin(EBONY)->Count(), 3);
    const std::weak_ptr<Sprite> side = CdnLoader::GetPianoSkin(EBONY)->DataAt(2);
    // Takes back one of the two loads, so the sprite lives on until the unload below.
    CdnLoader::UnloadAllPianoSkins();
    EXPECT_FALSE(side.expired());
    CdnLoader::UnloadPianoSkin(EBONY);
    EXPECT_TRUE(side.expired());
}

TEST_F(Pictures, GroupsShareTheSpriteOfAPicture) {
    OpenContent();
    const int64_t composer = Composer::GetComposerAtIndex(1)->Code();
    CdnLoader::LoadComposer();
    game.WaitUntil(&CdnLoader::IsPrepareComposer);
    CdnLoader::LoadSpecificComposer(composer);
    game.WaitUntil([&] { return CdnLoader::IsPrepareSpecificComposer(composer); });

    const std::weak_ptr<Sprite> portrait = CdnLoader::LargeComposers()->DataAt(1);
    // The same pointer, not an equal copy: the composer's own group and the large one hold one
    // sprite. That is why it survives the unloading of the large group.
    EXPECT_EQ(CdnLoader::GetLargeSpecificComposer(composer)->DataAt(0).get(), portrait.lock().get());
    EXPECT_EQ(CdnLoader::LargeComposers()->DataAt(1)->Area().x, 0.5f);
    EXPECT_EQ(CdnLoader::BannerComposers()->DataAt(1)->Area().x, 0);

    CdnLoader::UnloadComposer();
    EXPECT_FALSE(portrait.expired());
    CdnLoader::Close();
    EXPECT_TRUE(portrait.expired());
}

TEST_F(Pictures, TheCommonSetsLoadInTurnEvenWhenAPictureFails) {
    OpenContent();
    CommonResources::Open();
    // Set without Once, so repeated requests for this picture fail too.
    server.Faults().Set("ads/unavailable.png", Testing::Fault::Status(404));

    std::set<float> steps;
    bool done = false;
    CommonResources::Load([&] { done = true; });
    game.WaitUntil([&] {
        // Sampled before done is returned, so the final 1 is caught as well. The set drops repeats
        // and leaves one value for each step.
        steps.insert(CommonResources::Progress());
        return done;
    });

    EXPECT_THAT(steps, testing::ElementsAre(0, 0.334f, 0.667f, 1));
    EXPECT_NE(CdnLoader::GetSpecificTourPackImage(2)->DataAt(0), nullptr);
    EXPECT_NE(CdnLoader::ShopGameMoneyImages()->DataAt(0), nullptr);
    EXPECT_NE(CdnLoader::AdsTicketImages()->DataAt(0), nullptr);
    // The failed picture leaves null in its own slot without spoiling the one before it.
    EXPECT_EQ(CdnLoader::AdsTicketImages()->DataAt(1), nullptr);
    EXPECT_GT(game.Log().Take("ads/unavailable.png"), 0);

    CommonResources::Unload();
    EXPECT_TRUE(CdnLoader::Resources::GetResourcesAll(/*isLoadedOnly=*/false).empty());
}

TEST_F(Pictures, APreloadedPopupIsKeptByItsPathAndAMissingOneStillCompletes) {
    OpenContent();
    CommonResources::Open();
    Engine::Resources::RegisterPrefab("Prefab/Known", [](Engine::Builder) {});

    int completed = 0;
    // The unknown path has to complete as well, or the count would stop at one.
    for (const char* path : {"Prefab/Known", "Prefab/Unknown"})
        CommonResources::PreloadPrefab(path, [&] { ++completed; });
    game.WaitUntil([&] { return completed == 2; });

    EXPECT_EQ(CommonResources::GetPreloadedPrefab("Prefab/Known")->Name(), "Known");
    EXPECT_EQ(CommonResources::GetPreloadedPrefab("Prefab/Unknown"), nullptr);
}

}  // namespace
