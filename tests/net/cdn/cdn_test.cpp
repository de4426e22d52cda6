/*
 * Checks the cache of downloaded files: which source answers a load, what is written to disk, and
 * how handles share, cancel and outlive a load. Tests serve a body under a name, load it through a
 * Path that joins address, file and version, and step the game until the data is done. A file on
 * disk counts only with a version file beside it that matches the Path. The later tests cover the
 * image helpers and the counted resource groups that are built on these loads.
 */
#include <filesystem>

#include "foundation/io/storage.h"
#include "net/cdn/cdn_resources.h"
#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "net/cdn/www_multiplexer.h"
#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/raw_image.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/storage/folders.h"
#include "support/net/content_test.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;
using Testing::Fault;
namespace Storage = Ext::IO::Storage;

namespace {

using Path = WWWFile::Path;
using Handle = Shared<WWWFile::Handle>;
using Type = WWWFile::ResourceType;
using ORDER = WWWFile::ORDER;

// The first flag sends a load through the batch; the second lets it fall back to a single download
// when the batch fails. Without the second, a failure in the batch is final.
constexpr uint32_t BATCHED = WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE;

class CdnCache : public Testing::ContentTest {
protected:
    CdnCache() { Start(); }

    static std::string File(const std::string& name) { return Folders::Documents() + "/" + name; }

    /// A file that the server answers with `body`.
    Shared<Path> Serve(const std::string& name, const std::string& body, const std::string& version = "d=1") {
        // Serving the same name again replaces the body. With another version it also makes a new
        // address for the same file on disk, which is how tests publish an update.
        server.Faults().Set("/" + name, Fault::Body(body));
        return MakeShared<Path>(server.CdnAddress() + "/" + name + "?" + version, File(name), version);
    }

    Shared<Path> ServePicture(const std::string& name, int width, int height) {
        // The source file may be overwritten by the next call, because the server is given a copy
        // of its bytes.
        Texture(width, height).WritePng(File("source.png"));
        Bytes png;
        Storage::ReadAllBytes(File("source.png"), png);
        return Serve(name, std::string(AsText(png)));
    }

    static Handle Load(const Shared<Path>& path, uint32_t options = 0, Type type = Type::Bytes,
                       WWWFile::OnResultCallback callback = {}, ORDER order = ORDER::Default) {
        return WWWFile::Load(type, path->NetworkUri(), path, options, order, std::move(callback));
    }

    // A temporary handle passed in lives until this returns, and the data is shared, so it stays
    // usable after the handle is gone.
    Shared<WWWFile::Data> Finish(const Handle& handle) {
        game.WaitUntil([&] { return handle->Value()->Done(); });
        return handle->Value();
    }
};

TEST_F(CdnCache, TheVersionAndTheModeDecideWhatIsPackaged) {
    using enum WWWFile::Mode;
    // In Normal mode only a lower-case b with exactly the built-in number counts as packaged.
    // ForceBuiltIn accepts a path without a version but not one with a download version, and
    // IgnoreBuiltIn refuses even the matching number.
    const std::tuple<WWWFile::Mode, WWWFile::OptionalVersion, bool> cases[] = {
        {Normal, "b=3", true},        {Normal, "b=4", false},        {Normal, "B=3", false},
        {Normal, "b=x", false},       {Normal, std::nullopt, false}, {ForceBuiltIn, std::nullopt, true},
        {ForceBuiltIn, "d=5", false}, {IgnoreBuiltIn, "b=3", false},
    };
    WWWFile::BuiltInVersion = 3;
    for (const auto& [mode, version, packaged] : cases) {
        WWWFile::SetMode(mode);
        EXPECT_EQ(Path("", File("a"), version).HasBuiltIn(), packaged) << version.value_or("no version");
    }
    // A number that cannot be read is refused and also logged.
    EXPECT_EQ(game.Log().Take("WWWFILE_INVALID_BUILTIN_VERSION:b=x"), 1);
}

TEST_F(CdnCache, PathsOfOneAddressShareTheFirstFile) {
    const Path first("http://cdn/a", File("first"), "d=1");
    const Path second("http://cdn/a", File("second"), "d=1");
    // The first Path made for an address decides the file, so the second one's own file name is
    // not used.
    EXPECT_EQ(second.VFilename(), File("first.ver"));

    // The set remembers what an earlier check has claimed. The same path asked twice is
    // Duplicated, while another path tied to the same file is Linked.
    std::unordered_set<std::string> taken;
    EXPECT_EQ(first.CheckStatus(&taken), Path::Status::NotInstalled);
    EXPECT_EQ(first.CheckStatus(&taken), Path::Status::Duplicated);
    EXPECT_EQ(second.CheckStatus(&taken), Path::Status::Linked);

    // The file alone does not count as installed; the version file written next is what vouches
    // for it.
    Storage::WriteAllText(File("first"), "x");
    EXPECT_EQ(first.CheckStatus(), Path::Status::NotInstalled);
    Storage::WriteAllText(File("first.ver"), "d=1");
    EXPECT_EQ(first.CheckStatus(), Path::Status::AlreadyExists);
}

TEST_F(CdnCache, AFileComesFromMemoryThenDiskThenTheNetwork) {
    for (const uint32_t options : {0u, WWWFile::OPTION_PROGRESS, BATCHED}) {
        // Each way of loading gets its own name, so that files and request counts of one round do
        // not mix with those of another.
        const std::string name = "file" + std::to_string(options);
        const auto path = Serve(name, "one");
        EXPECT_EQ(Finish(Load(path, options))->EffectiveUri(), path->NetworkUri());
        // Done without a single step of the game, which only the copy in memory can achieve.
        EXPECT_TRUE(Load(path, options)->Value()->Done());

        // With memory emptied the next load has to use the disk, and the request count stays at 1.
        WWWFile::RemoveRamCacheAll();
        EXPECT_EQ(Finish(Load(path, options))->Utf8(), "one");
        EXPECT_EQ(server.Requests().Count(name), 1);

        EXPECT_EQ(Finish(Load(Serve(name, "two", "d=2"), options))->Utf8(), "two");
        // The version on disk is now d=2, so the path that asks for d=1 no longer matches it.
        EXPECT_FALSE(WWWFile::Exists(path));
    }
}

TEST_F(CdnCache, AFileKeptInAFolderThatAnAddressMustEscapeIsReadFromDisk) {
    server.Faults().Set("/a", Fault::Body("one"));
    // The space, the umlauts and the # would be changed or cut off if the file name were treated
    // as an address without escaping.
    const auto path = MakeShared<Path>(server.CdnAddress() + "/a?d=1", File("Ada Lovelace/dätä #1/a"), "d=1");
    EXPECT_EQ(Finish(Load(path))->Utf8(), "one");

    WWWFile::RemoveRamCacheAll();
    const auto fromDisk = Finish(Load(path));
    EXPECT_EQ(fromDisk->Utf8(), "one");
    // A load from the cache on disk reports no address, unlike a download or a packaged copy.
    EXPECT_EQ(fromDisk->EffectiveUri(), "");
    EXPECT_EQ(server.Requests().Count("a"), 1);
}

TEST_F(CdnCache, ThePackagedCopyGoesBeforeTheNetwork) {
    const auto packaged = MakeShared<Path>(server.CdnAddress() + "/build", File("Data/build.json"), "b=1");
    EXPECT_TRUE(Finish(Load(packaged, BATCHED))->EffectiveUri().starts_with("file://"));
    EXPECT_EQ(server.Requests().Count(), 0);
    // The packaged file is read where it is and not copied into the cache.
    EXPECT_FALSE(WWWFile::Exists(packaged));

    // The version claims a packaged copy, but there is none, so the load goes on to the network.
    EXPECT_EQ(Finish(Load(Serve("absent", "text", "b=1"), BATCHED))->Utf8(), "text");
}

TEST_F(CdnCache, ADroppedHandleFinishesItsLoadAndThenReleasesTheEntry) {
    const auto path = Serve("a", "text");
    int calls = 0;
    // Neither handle is kept, yet both callbacks must run and both loads must share one request.
    for (int i = 0; i < 2; ++i)
        Load(path, 0, Type::Bytes, [&](const Handle& load) { calls += load->Value()->Succeed(); });
    EXPECT_EQ(WWWFile::GetRamCacheRefCount(path->NetworkUri()), 2);

    game.Step(10);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.Requests().Count(), 1);
    // Zero means that nobody holds the entry. A cancelled load gives -1 instead, as a later test
    // shows.
    EXPECT_EQ(WWWFile::GetRamCacheRefCount(path->NetworkUri()), 0);
}

TEST_F(CdnCache, AQueueTakesTheForemostFirst) {
    // With a single task the loads run one after another, so the order of the callbacks is the
    // order of the queue.
    WWWFile::SetTaskCount(1);
    std::string order;
    for (const char name : std::string("abCD")) {
        Load(
            Serve({name}, "text"), 0, Type::Bytes, [&order, name](const Handle&) { order += name; },
            name < 'a' ? ORDER::Foremost : ORDER::Default);
    }
    EXPECT_EQ(WWWFile::GetLoadWaitCount(), 4);
    // The number of tasks may not change while loads are waiting.
    EXPECT_THROW(WWWFile::SetTaskCount(4), WWWFile::BadLogicException);

    game.Step(20);
    // The first load keeps its turn. C and D are upper case and therefore Foremost; each goes to
    // the front, so the later D passes C, and b comes last.
    EXPECT_EQ(order, "aDCb");
    WWWFile::StopTasks();
    WWWFile::SetTaskCount(4);
}

TEST_F(CdnCache, CancellingStopsALoadOnlyWhenNobodySharesIt) {
    const auto path = Serve("a", "text");
    // Empty means that the callback did not run, which differs from a callback that saw an invalid
    // handle.
    std::optional<bool> wasValid;
    Load(path, 0, Type::Bytes, [&](const Handle& load) { wasValid = load->Valid(); })->Cancel();
    // The callback has already run inside Cancel, with no step of the game in between.
    EXPECT_EQ(wasValid, false);
    game.Step(5);
    EXPECT_EQ(WWWFile::GetRamCacheRefCount(path->NetworkUri()), -1);
    EXPECT_FALSE(WWWFile::Exists(path));

    const Handle first = Load(path, 0, Type::Bytes, {}, ORDER::Solo);
    const Handle second = Load(path);
    // The second handle shares this load, so cancelling the first must not take the download away
    // from it.
    first->Cancel();
    EXPECT_EQ(Finish(second)->Utf8(), "text");
}

TEST_F(CdnCache, NobodyWaitsForALoadThatWillNeverEnd) {
    const auto neverStarted = Serve("a", "text");
    // This load waits for a start that never comes. A later load of the same address must not
    // attach itself to it and wait as well.
    Load(neverStarted, WWWFile::OPTION_WAIT_FOR_START);
    EXPECT_TRUE(Finish(Load(neverStarted))->Succeed());

    const auto stopped = Serve("b", "text");
    server.Faults().Set("/b", Fault::Stall());
    Load(stopped, BATCHED);
    const Handle sharing = Load(stopped, BATCHED);
    // The batch has to be running with the stalled target before it is stopped, or there would be
    // nothing to interrupt.
    ASSERT_TRUE(WWWMultiplexer::Start());
    WWWMultiplexer::Stop();
    // A handle that merely shared the stopped load is released too, rather than left waiting.
    EXPECT_FALSE(sharing->Valid());

    server.Faults().Clear("/b");
    EXPECT_TRUE(Finish(Load(Serve("b", "text"), BATCHED))->Succeed());
}

TEST_F(CdnCache, APreloadUnderWayDoesNotAnswerALoadThatWantsThePicture) {
    const auto path = ServePicture("a", 4, 2);
    const Handle preload = Load(path, BATCHED | WWWFile::OPTION_NO_LOAD);
    EXPECT_TRUE(Finish(Load(path, BATCHED, Type::Texture))->Texture());
    EXPECT_TRUE(preload->Valid() && preload->Value()->Succeed());
    // Both loads are served by one request, although they want different things from it.
    EXPECT_EQ(server.Requests().Count(), 1);
    EXPECT_FALSE(WWWManaged::LoadFromRam(path));
}

TEST_F(CdnCache, BytesThatAreNoPictureFailAndAreNotCached) {
    for (const uint32_t options : {0u, BATCHED}) {
        const auto path = Serve("garbage" + std::to_string(options), "<html>");
        const auto data = Finish(Load(path, options, Type::Texture));
        EXPECT_FALSE(data->Succeed());
        EXPECT_EQ(data->ToExceptString(false), "WWWF:Unhandled.ArgumentError:ObjByUri\n");
        // Neither the file nor its version may remain, or the next load would take the bad bytes
        // from disk.
        EXPECT_FALSE(Storage::Exists(path->Filename()) || Storage::Exists(path->VFilename()));
    }
}

TEST_F(CdnCache, AFailedWriteDoesNotPutTheNewVersionOnTheOldFile) {
    Finish(Load(Serve("a", "old")));
    // A folder with something in it occupies the name a.bak, which makes replacing the old file
    // fail.
    std::filesystem::create_directories(File("a.bak/in the way"));

    const auto path = Serve("a", "new", "d=2");
    // The caller still gets the new text. Only the disk keeps its old state, so d=2 must not be
    // reported as existing.
    EXPECT_EQ(Finish(Load(path))->Utf8(), "new");
    EXPECT_FALSE(WWWFile::Exists(path));
}

TEST_F(CdnCache, AnAddressToDownloadIsAWebAddressAndNeverReadsAFile) {
    Storage::WriteAllText(File("secret"), "kept");
    // A file address, the same with its scheme in capitals, and a bare path must all be refused,
    // both alone and in the batch.
    for (const std::string& address : {"file://" + File("secret"), "FILE://" + File("secret"), File("secret")}) {
        for (const uint32_t options : {0u, BATCHED}) {
            const auto data = Finish(Load(MakeShared<Path>(address, File("copy"), "d=1"), options));
            EXPECT_EQ(data->ToExceptString(false), "WWWF:NOT_A_WEB_ADDRESS\n") << address;
            EXPECT_FALSE(Storage::Exists(File("copy")));
        }
    }
}

TEST_F(CdnCache, TheBatchFailsWithoutItsFallbackAndSavesNothingWhenAsked) {
    const auto missing = MakeShared<Path>(server.CdnAddress() + "/missing");
    EXPECT_TRUE(Finish(Load(missing, WWWFile::OPTION_MULTIPLEX))->ToExceptString(false).starts_with("WWWF:Mux:"));
    EXPECT_EQ(game.Log().Take("WWWMUX:UNHANDLED_TARGET"), 1);

    const auto path = Serve("a", "text");
    // The data reaches the caller, but neither the file nor its version is written.
    EXPECT_EQ(Finish(Load(path, BATCHED | WWWFile::OPTION_NO_SAVE))->Utf8(), "text");
    EXPECT_FALSE(Storage::Exists(path->Filename()) || Storage::Exists(path->VFilename()));
}

TEST_F(CdnCache, AnImageShowsOnlyThePictureThatWasAskedForLast) {
    const Ref<Image> image = Node::Create("Image").Add<Image>();
    const auto first = ServePicture("first", 8, 8), second = ServePicture("second", 256, 128);

    std::string shown;
    // Three requests for one image in a row. Only the last may touch the image or call back, even
    // though the second asks for the same picture with other borders.
    UI::WWWManagedUI::SetCdnSprite(image, first, {}, [&](const Handle&) { shown += '1'; });
    UI::WWWManagedUI::SetCdnSprite(image, second, {}, [&](const Handle&) { shown += '2'; });
    UI::WWWManagedUI::SetCdnSprite(image, second, {1, 2, 3, 4}, [&](const Handle&) { shown += '3'; });
    // The image stays hidden while its picture is on the way.
    EXPECT_FALSE(image->IsEnabled());

    game.Step(10);
    EXPECT_EQ(shown, "3");
    EXPECT_TRUE(image->IsEnabled());
    // The borders 1, 2, 3, 4 and half a pixel on each side are taken off 256 by 128: x is 1 + 0.5,
    // y is 2 + 0.5, the width 256 - 1 - 3 - 1 = 251 and the height 128 - 2 - 4 - 1 = 121.
    EXPECT_EQ(image->GetSprite()->Area(), (Rect{1.5f, 2.5f, 251, 121}));
    EXPECT_FALSE(WWWManaged::GetHandle(image.Get()));
}

TEST_F(CdnCache, AFailedPictureLeavesTheImageHiddenOrShowsTheEmptyOne) {
    const Ref<RawImage> image = Node::Create("Image").Add<RawImage>();
    const auto path = Serve("a", "<html>");

    std::optional<bool> result;
    Finish(UI::WWWManagedUI::SetCdnTexture(image, path, [&](bool set) { result = set; }));
    EXPECT_EQ(result, false);
    EXPECT_FALSE(image->IsEnabled());

    const auto empty = MakeShared<Texture>(2, 2);
    UI::WWWManagedUI::SetCdnTexture(image, path, {}, true, true, empty);
    // Checked without stepping the game, so the empty picture has to appear at once and not only
    // after the load has failed.
    EXPECT_EQ(image->GetTexture(), empty);
    EXPECT_TRUE(image->IsEnabled());
}

TEST_F(CdnCache, AResourceGroupLoadsOnceAndLivesUntilItsLastUnload) {
    using Texts = CdnResources<std::string>;
    std::string events;
    // One path loads and one does not. The missing one is parsed to an empty text, so its unload
    // adds a bare dash to the events.
    const Texts::Arg group{
        .name = "texts",
        .paths = {Serve("a", "text"), MakeShared<Path>(server.CdnAddress() + "/missing")},
        .loadRule = [](const Shared<Path>& path) { return Load(path); },
        .parseRule = [](const Handle& load) { return load->Value()->Utf8().value_or(""); },
        .unloadRule = [&](const std::string& text) { events += "-" + text; },
    };

    float progress = 0;
    // The group is named twice, which loads it once but counts two uses.
    Texts::LoadMultiple({group, group}, [&] { events += "loaded"; }, [&](float value) { progress = value; });
    EXPECT_FALSE(Texts::GetResources("texts"));
    game.Step(10);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(Texts::GetResources("texts")->DataAt(0), "text");
    // The group holds places 0 and 1; asking for a place beyond them gives nothing instead of
    // failing.
    EXPECT_FALSE((*Texts::GetResources("texts"))[2]);

    // The first unload only lowers the count. The second removes the group and runs the unload
    // rule for both texts, which adds "-text" and "-".
    EXPECT_TRUE(Texts::Unload("texts") && Texts::Contains("texts"));
    EXPECT_TRUE(Texts::Unload("texts") && !Texts::Contains("texts"));
    EXPECT_EQ(events, "loaded-text-");

    Texts::LoadMultiple({group, group}, [&] { events += "loaded"; });
    CdnResourcesDisposer::ResetAll();
    game.Step(10);
    // The reset came before the load ended, so "loaded" is not added again. Both places are
    // unloaded with empty texts, which makes two more dashes.
    EXPECT_EQ(events, "loaded-text---");
}

}  // namespace
