/*
 * Runs the loader that reads atlas files on a worker thread and makes textures and sprites of
 * them. The tests start a job, step the world frame by frame until the callback has stored a
 * result, and then look at the output. They cover a job with gaps, a job spoiled by one file, and
 * a cancel while the worker is held up. The atlas context is mounted for the length of each test.
 */
#include "atlas/loader/async_loader.h"

#include <latch>

#include "atlas_file.h"
#include "foundation/io/storage.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/storage/folders.h"
#include "support/platform/world_test.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace SpriteAtlas::Quelt3D {
namespace {

using Engine::MakeShared;
using Testing::AtlasFile;
using Bytes = std::vector<uint8_t>;

class AtlasLoader : public Testing::WorldTest {
protected:
    AtlasLoader() {
        Context::Mount();
        // Put into the world before any job starts, so that the job can be carried on from the
        // frames.
        Engine::Node::Create("Tasks").Add<Ext::Quelt3D::CoroutineTaskManager>();
    }

    ~AtlasLoader() override { Context::Unmount(); }

    static Bytes Sample() {
        // The texture writes its PNG to a path, so the picture takes the way through a temporary
        // file to become bytes.
        const std::string path = Engine::Folders::Temporary() + "/keys.png";
        Engine::Texture(128, 96).WritePng(path);
        Bytes picture;
        Ext::IO::Storage::ReadAllBytes(path, picture);
        return AtlasFile::Sample(picture).bytes;
    }

    void Start(std::vector<Bytes> files) {
        const auto input = MakeShared<AsyncLoader::Input>();
        input->signal = MakeShared<Ext::Async::CancellableSignal>();
        input->bytes = std::move(files);
        loader->Start(input, [this](bool succeeded) { result = succeeded; });
    }

    void RunToEnd() {
        // Measured in real time, because the worker does not follow the world's frames. If the
        // limit passes, the result stays empty, which differs from a failed job.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!result && std::chrono::steady_clock::now() < limit) Step();
    }

    const std::vector<AsyncLoader::LoadedData>& Loaded() const {
        return loader->Out().As<AsyncLoader::Output>()->loadedDatas;
    }

    Engine::Shared<AsyncLoader> loader = MakeShared<AsyncLoader>();
    std::optional<bool> result;
};

TEST_F(AtlasLoader, YieldsTexturesAndSpritesWithGapsForWhatCannotBeMade) {
    Start({Sample(), Sample()});
    RunToEnd();
    ASSERT_EQ(result, true);

    const AsyncLoader::LoadedData& loaded = Loaded().at(1);
    // The first pack holds no readable picture, so its place stays empty and the second keeps its
    // index.
    EXPECT_FALSE(loaded.atlasTextures.at(0));
    EXPECT_EQ(loaded.atlasTextures.at(1)->Width(), 128);
    // The sprite's rectangle 10, 20, 74, 84 less its borders 2, 3, 4, 5 gives 12, 23, 70, 79. Half
    // a pixel is then taken off each side, which leaves a width of 57 and a height of 55.
    EXPECT_EQ(loaded.spriteList.at(0)->Area(), (Engine::Rect{12.5f, 23.5f, 57, 55}));
    // One sprite lies in the broken pack, one reaches beyond the 128 by 96 picture, and one names
    // a pack that does not exist.
    EXPECT_EQ(std::ranges::count(loaded.spriteList, nullptr), 3);

    const auto textures = Converter::ToTextureListAll(loaded.context->GetData().get());
    EXPECT_EQ(textures->at(0)->Name(), "key");
    EXPECT_FALSE(textures->at(1));
}

// The first file is good, yet nothing of it is handed out once the second fails.
TEST_F(AtlasLoader, OneBadFileFailsTheJobAndLeavesNothing) {
    Start({Sample(), AtlasFile::Header(0, 2).bytes});
    RunToEnd();
    EXPECT_EQ(result, false);
    EXPECT_TRUE(Loaded().empty());
    EXPECT_EQ(log.Take("SA_BAD_MINOR_VERSION_SPR"), 1);
}

TEST_F(AtlasLoader, ACancelEndsTheJobInAFrameWhileTheWorkerIsBusy) {
    // Static, so that the allocator's lambda, which captures nothing, and the worker can both
    // reach them.
    static std::latch busy(1), resume(1), freed(1);
    struct Root : Object {
        ~Root() override { freed.count_down(); }
    };
    Context::SetObjectAllocator([] {
        busy.count_down();
        resume.wait();
        return std::make_unique<Root>();
    });
    // No packs, no sprites, and a root without components or children: reading it calls the
    // allocator once.
    const Bytes empty = AtlasFile::Header().Put(0, 0).Text("root").Put(0, 0).bytes;
    Start({empty, empty});
    busy.wait();

    loader->Cancel();
    // The worker is still held in the allocator, so one frame has to be enough to end the job.
    Step();
    EXPECT_EQ(result, false);

    // The worker finishes the file in hand, and frees it itself.
    loader = nullptr;
    resume.count_down();
    freed.wait();
}

}  // namespace
}  // namespace SpriteAtlas::Quelt3D
