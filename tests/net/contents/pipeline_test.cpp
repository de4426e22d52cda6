/*
 * Runs the whole content pipeline against the simulated server: versions, then the maps that name
 * each sheet's version, then the sheets, the services and their downloads. Tests load once, change
 * what the server or the disk holds, and run again, sometimes after a simulated restart. They
 * judge the outcome by request counts, cached files, open models and the error log, whose first
 * letter tells the stage that failed. A table of faults at the end puts one failure at a time into
 * this path and checks that a retry recovers.
 */
#include <filesystem>

#include "core/app/restart.h"
#include "core/storage/app_storage.h"
#include "core/storage/old_file_remover.h"
#include "core/versions/versions.h"
#include "foundation/io/storage.h"
#include "foundation/models/model.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "net/contents/contents_manager.h"
#include "net/contents/post_contents_manager.h"
#include "net/records/composer_data.h"
#include "net/records/locale_data.h"
#include "net/records/piano_data.h"
#include "net/status/net_time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"
#include "support/net/content_test.h"
#include "support/platform/web_stub.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;
using namespace Program::Model::Service;
using Implement::ContentsManager;
using Implement::PostContentsManager;
using Program::Core::AppStorage;
using Testing::Fault;
using namespace std::chrono_literals;
namespace Records = Program::Model::Domain::Asset;
namespace Storage = Ext::IO::Storage;

namespace {

using Composers = MVC::Model<int64_t, Records::ComposerData>;
using Pianos = MVC::Model<int64_t, Records::PianoData>;

constexpr const char* SHEETS = "cdn/data/";
constexpr const char* PIANO_SHEET = "/pianodata.json";

class Pipeline : public Testing::ContentTest {
public:
    using ContentTest::game;
    using ContentTest::server;

    Pipeline() {
        // Set before the start, so that every run of the pipeline has a picture to download unless
        // a test replaces the services.
        ContentsManager::GetHooks().services = {[] { Asset::AddDownloadPath(Portrait()); }};
        Start();
    }

    /// A picture that a sheet names by a relative address.
    static Shared<WWWFile::Path> Portrait() {
        // The address comes from row 11 of the composer sheet, so this works only while that sheet
        // is loaded.
        const std::string folder = AppStorage::SetDirname("res/composer/", false);
        return WWWFile::Path::From(AppStorage::ToImagePath(Composers::Get(11)->smallImage, folder, "11"));
    }

    static std::string Cached(std::string_view name) { return AppStorage::FolderDocument().Combine({"data/", name}); }

    /// Has the manifest name another CDN, once.
    void MoveCdnTo(const std::string& address) {
        const Json manifest = Json::Object{{"api", server.ApiAddress()}, {"cdn", address}};
        // Used up by one request, so a retry gets the server's own manifest again.
        server.Faults().Set("manifest/", Fault::Body(manifest.Dump()).Once());
    }

    // Kept in the fixture because the stub has to go on answering until the pipeline has finished
    // with it.
    std::optional<Testing::WebStub> stub;

protected:
    void LoadContent() {
        CheckNetwork();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(RunPipeline()) << Asset::GetDetailErrorLog();
    }

    /// As the next start of the game: nothing in memory, everything on disk.
    void StartAgain() {
        Program::Restart::Open();
        WaitForRestart();
        game.Run(1s);
        // From here on the counts cover only the new start.
        server.Requests().Clear();
    }

    std::optional<bool> CheckForUpdate() {
        // Shared with the callback, so the answer stays valid even if this method has already
        // returned when the callback runs.
        const auto answer = std::make_shared<std::optional<bool>>();
        game.Step();
        Asset::CheckAssetUpdate([answer](bool changed) { *answer = changed; });
        // The first check is still under way, and a second one has to be refused until it has
        // answered.
        EXPECT_THROW(Asset::CheckAssetUpdate({}), StateError);
        game.WaitUntil([&] { return answer->has_value(); });
        return *answer;
    }

    /// Has the common bundle name a new version of that sheet, which is also the bundle's. Its map must be cached.
    void PublishCommonSheet(const std::string& name, int version, const char* body) {
        std::string text;
        // Starts from the cached map and changes a single entry, so the other sheets keep their
        // versions and need no download. With pianodata and 7, the version file says 7, the map
        // names 7 for that sheet, and the sheet is served under /common/7/pianodata.json.
        Storage::ReadAllText(Cached("comb.bin"), text);
        server.Faults().Set("common.ver", Fault::Body(Format("{0}\n", version)));
        server.Faults().Set("common.json", Fault::Body(Json::Parse(text).Set(name, version).Dump()));
        server.Faults().Set(Format("/common/{0}/{1}.json", version, name), Fault::Body(body));
    }

    void PublishNewPianoSheet() { PublishCommonSheet("pianodata", 7, R"([{"c":5},{"c":6}])"); }

    /// The text of the locale table; empty when it has none.
    static std::string Text(int64_t code) {
        const auto table = MVC::Model<std::string, Records::LocaleTableData>::Get("en-US");
        // The table may not be there at all, which gives an empty text just like a missing row.
        const auto* row = table ? FindValue(table->values, code) : nullptr;
        return row ? (*row)->text : "";
    }
};

TEST_F(Pipeline, LoadsEverySheetFromColdAndOnlyAsksForVersionsWhenWarm) {
    LoadContent();
    // The number of sheets that the two maps name together; a sheet added to the server's content
    // changes it.
    EXPECT_EQ(server.Requests().Count(SHEETS), 33);
    EXPECT_FALSE(game.Log().Contains("CONTENTS:"));
    EXPECT_EQ(Asset::Progress(), 1);
    EXPECT_TRUE(WWWFile::Exists(Portrait()));
    EXPECT_GT((MVC::Model<std::string, Records::LocaleTableData>::Get("en-US")->values.size()), 100u);
    const int pianos = Pianos::Count();
    EXPECT_GT(pianos, 0);

    StartAgain();
    // Shows that the restart emptied the models, so the rows counted next were read from disk.
    EXPECT_EQ(Pianos::Count(), 0);
    LoadContent();
    EXPECT_EQ(Pianos::Count(), pianos);
    EXPECT_EQ(server.Requests().Count("manifest/"), 1);
    EXPECT_EQ(server.Requests().Count(".ver"), 2);
    // The same two requests as the line above: apart from the two version files, nothing is asked
    // of the CDN.
    EXPECT_EQ(server.Requests().Count("cdn/"), 2);
}

TEST_F(Pipeline, ANewVersionFetchesOnlyTheChangedMapAndSheet) {
    LoadContent();
    EXPECT_EQ(CheckForUpdate(), false);
    PublishNewPianoSheet();
    EXPECT_EQ(CheckForUpdate(), true);

    StartAgain();
    LoadContent();
    EXPECT_EQ(server.Requests().Count("common.json"), 1);
    EXPECT_EQ(server.Requests().Count(PIANO_SHEET), 1);
    // Two version files, the common map and the piano sheet.
    EXPECT_EQ(server.Requests().Count("cdn/"), 4);
    // This row exists only in the published sheet.
    EXPECT_TRUE(Pianos::Get(6));
    EXPECT_EQ(CheckForUpdate(), false);
}

TEST_F(Pipeline, AnUpdateCheckThatFailsFailsThePipelineAndAsksForTheRestart) {
    // There is nothing to compare with before the first load, so the check is refused.
    EXPECT_THROW(Asset::CheckAssetUpdate({}), StateError);
    LoadContent();

    server.Faults().Set("google_play.ver", Fault::Status(404));
    // A check that fails answers true, as if there were an update, so that the caller restarts.
    EXPECT_EQ(CheckForUpdate(), true);
    EXPECT_EQ(Asset::GetState(), Asset::State::Except);
    EXPECT_TRUE(Asset::GetErrorLog().starts_with("V:")) << Asset::GetErrorLog();
    EXPECT_TRUE(Asset::GetDetailErrorLog().starts_with("V:"));
    // In the failed state no further check is accepted until the pipeline has run again.
    EXPECT_THROW(Asset::CheckAssetUpdate({}), StateError);

    server.Faults().Clear("google_play.ver");
    LoadContent();
    EXPECT_EQ(CheckForUpdate(), false);
    game.Log().Take("WWWMUX:UNHANDLED_TARGET");
}

TEST_F(Pipeline, APreloadedPictureLoadsFromDiskAsAPicture) {
    LoadContent();
    server.Requests().Clear();

    const auto load = Asset::Load(Portrait(), WWWFile::ResourceType::Texture);
    game.WaitUntil([&] { return load->Value()->Done(); });
    EXPECT_TRUE(load->Value()->Texture());
    // The service fetched the file during the pipeline without asking for a picture, and it can
    // still be decoded from disk.
    EXPECT_EQ(server.Requests().Count(), 0);
}

TEST_F(Pipeline, WhatAKillInADownloadLeavesIsFetchedAgainAtTheNextStart) {
    LoadContent();
    // Taken before the restart, since the composer sheet that names it is then gone from memory.
    const Shared<WWWFile::Path> portrait = Portrait();
    const std::string file = portrait->Filename(), version = portrait->VFilename();
    Bytes whole;
    ASSERT_EQ(Storage::ReadAllBytes(file, whole), Storage::OK);

    // Killed between the file's rename and its version, or inside the version's write; and an older copy, killed
    // before the new one took its place.
    const std::pair<bool, const char*> cases[] = {{false, nullptr}, {false, ""}, {true, "0"}};
    // Three states on disk: the version file missing, the version file empty, and half of the
    // picture under version 0. In each case one new download must restore the whole file.
    for (const auto& [older, vouched] : cases) {
        if (older) Storage::WriteAllBytes(file, std::span(whole).first(whole.size() / 2));
        if (vouched)
            Storage::WriteAllText(version, vouched);
        else
            Storage::Delete(version);

        StartAgain();
        LoadContent();
        EXPECT_EQ(server.Requests().Count("res/composer/"), 1) << (vouched ? vouched : "no version");
        Bytes stored;
        Storage::ReadAllBytes(file, stored);
        EXPECT_TRUE(stored == whole);
        EXPECT_TRUE(WWWFile::Exists(portrait));
    }
}

TEST_F(Pipeline, AnUnreadableSheetLeavesAnEmptyRegistryAndIsFetchedAgain) {
    CheckNetwork();
    // Text that is no JSON, a field of the wrong type, and two rows with the same key. Each breaks
    // a different step between the download and the open model.
    const std::pair<const char*, const char*> cases[] = {
        {"<html>", "JARRAY_PARSE_EXCEPT:PianoData"},
        {R"([{"c":"one"}])", "JARRAY_TO_OBJ_EXCEPT:PianoData"},
        {R"([{"c":1},{"c":1}])", "MVC_MODEL_OPEN_EXCEPT:PianoData"},
    };
    for (const auto& [body, warning] : cases) {
        server.Faults().Set(PIANO_SHEET, Fault::Body(body).Once());
        // A sheet that cannot be read does not fail the pipeline; it logs a warning and leaves an
        // open model without rows.
        EXPECT_TRUE(RunPipeline());
        EXPECT_EQ(game.Log().Take(warning), 1) << warning;
        EXPECT_TRUE(Pianos::IsOpened());
        EXPECT_EQ(Pianos::Count(), 0);
        // Without a cached copy the next run has to ask the server again, which is how the last
        // run gets its rows.
        EXPECT_FALSE(Storage::Exists(Cached("pod.d")));
    }

    EXPECT_TRUE(RunPipeline());
    EXPECT_GT(Pianos::Count(), 0);
}

TEST_F(Pipeline, ALocaleSheetOfOlderContentKeepsItsTextsAndLacksNoneOfTheBuiltInOnes) {
    constexpr int64_t ADDED = 90051001;  // A notice of the title, which content of earlier builds did not have.
    // Read before anything is loaded, so these are the texts built into the game.
    const std::string added = Text(ADDED), common = Text(1001);
    ASSERT_FALSE(added.empty() || common.empty());
    LoadContent();

    // Cached at the last start of an older build, and read before anything is downloaded.
    Storage::WriteAllText(Cached("lca.d"), R"([{"c":1001,"tx":"Cached"}])");
    StartAgain();
    EXPECT_EQ(Text(1001), "Cached");
    // The cached sheet has only row 1001, and the missing row is filled in from the built-in
    // texts.
    EXPECT_EQ(Text(ADDED), added);

    // Served by a server of older content; then one that cannot be read.
    CheckNetwork();
    const std::tuple<int, const char*, std::string> cases[] = {{7, R"([{"c":1001,"tx":"Served"}])", "Served"},
                                                               {8, "<html>", common}};
    // The second round serves a sheet that cannot be read. Row 1001 then goes back to the built-in
    // text and does not keep "Served" from the round before.
    for (const auto& [version, body, text] : cases) {
        PublishCommonSheet("localeendata", version, body);
        EXPECT_TRUE(RunPipeline()) << Asset::GetDetailErrorLog();
        EXPECT_EQ(Text(1001), text) << body;
        EXPECT_EQ(Text(ADDED), added) << body;
    }
    EXPECT_EQ(game.Log().Take("JARRAY_PARSE_EXCEPT:LocaleENData"), 1);
}

TEST_F(Pipeline, LeavesAloneWhatTheMapsDoNotNameAndWarnsOfWhatBothDo) {
    // The usual service needs the composer sheet, which neither map names here.
    ContentsManager::GetHooks().services = {};
    server.Faults().Set("common.json", Fault::Body(R"({"pianodata":7})"));
    server.Faults().Set("google_play.json", Fault::Body(R"({"pianodata":7})"));
    server.Faults().Set(PIANO_SHEET, Fault::Body("[]"));

    LoadContent();
    EXPECT_EQ(game.Log().Take("ASSET:DUPLICATE:SHEET:pianodata"), 1);
    // Both maps name the sheet, but it is fetched once.
    EXPECT_EQ(server.Requests().Count(SHEETS), 1);
    // An empty list still opens the model, whereas a sheet that no map names leaves its model
    // closed.
    EXPECT_TRUE(Pianos::IsOpened());
    EXPECT_FALSE(Composers::IsOpened());
    EXPECT_FALSE(game.Log().Contains("CONTENTS:"));
}

TEST_F(Pipeline, AStoppedDownloadIsNotCached) {
    CheckNetwork();
    server.Faults().Set(PIANO_SHEET, Fault::Stall());
    game.SetHoldsClockForWeb(false);
    // Started directly, because the test has to act while the pipeline is still running.
    Asset::Start(true);
    // Waits until the sheet has been asked for, so that the stop falls into the middle of its
    // download.
    ASSERT_TRUE(Testing::Eventually([&] {
        game.Step();
        return server.Requests().Count(PIANO_SHEET) > 0;
    }));

    Asset::Stop();
    EXPECT_FALSE(Asset::IsStarted());
    // Neither a partial file nor a version may be left that a later run could take for a finished
    // download.
    EXPECT_FALSE(Storage::Exists(Cached("pod.d")));
    EXPECT_FALSE(Storage::Exists(Cached("pod.d.ver")));

    server.Faults().ClearAll();
    game.SetHoldsClockForWeb(true);
    EXPECT_TRUE(RunPipeline()) << Asset::GetDetailErrorLog();
    EXPECT_GT(Pianos::Count(), 0);
}

TEST_F(Pipeline, WaitsForTheConsentToDownload) {
    CheckNetwork();
    Asset::Start(false);
    game.Run(1s);
    EXPECT_TRUE(Asset::IsNeedDoDownload());
    // Without consent the pipeline stops before the first sheet and waits, however long the game
    // runs.
    EXPECT_EQ(server.Requests().Count(SHEETS), 0);

    Asset::MarkAsDoDownload();
    game.WaitUntil(&Asset::IsSucceed);
}

TEST_F(Pipeline, RunsTheServicesOneToAFrameAndWaitsForTheirProgress) {
    const std::string oldFile = AppStorage::FolderDocument().Combine({"old.bin"});
    Storage::WriteAllText(oldFile, "old");
    Asset::GetHooks().registerOldLocations = [&] { Program::Core::Util::OldFileRemover::Regist(oldFile); };

    std::string order;
    int polls = 0;
    ContentsManager::GetHooks().services = {[&] { order += 'a'; }, [&] { order += 'b'; }};
    // The second function of a service reports its progress. Here it gives 1/3, 2/3 and 1, so the
    // service ends at the third poll.
    PostContentsManager::GetHooks().services = {
        {[&] { order += 'c'; }, [&] { return static_cast<float>(++polls) / 3; }},
        {[&] { order += 'd'; }},
        {[] { PostContentsManager::ApplyNetworkSettings(600, 2); }},
    };

    CheckNetwork();
    Asset::Start(true);
    for (float before = 0; !Asset::IsDone(); before = Asset::Progress()) {
        game.Step();
        // One dot for each frame after the first service. "a.b." therefore means one service to a
        // frame, and "c...d." that d waited three frames for c.
        if (!order.empty()) order += '.';
        // Progress may stand still but must not fall from one frame to the next.
        ASSERT_GE(Asset::Progress(), before);
    }
    EXPECT_TRUE(order.starts_with("a.b.")) << order;
    EXPECT_NE(order.find("c...d."), std::string::npos) << order;
    EXPECT_FALSE(Storage::Exists(oldFile));
    // Turned on by the last service, which shows that the list was run to its end.
    EXPECT_TRUE(NetTime::EnableAutosync());
}

TEST_F(Pipeline, ReportsTheServiceThatFailed) {
    CheckNetwork();
    std::string minimum = "999.0.0";
    // The version is captured by reference, so changing the string below changes what the second
    // run checks.
    ContentsManager::GetHooks().services = {[&] { ContentsManager::CheckMinimumVersion(minimum); }};
    PostContentsManager::GetHooks().services = {{[] { throw RangeError("too far"); }}};

    EXPECT_FALSE(RunPipeline());
    EXPECT_EQ(Asset::GetErrorLog(), "C:ClientUpdatedException");
    EXPECT_EQ(Asset::GetUpdatedException()->minVersion, "999.0.0");

    // The game's own version meets the minimum, so this run gets past the first service and fails
    // in the later group, marked P instead of C.
    minimum = Program::Core::Versions::Version();
    EXPECT_FALSE(RunPipeline());
    EXPECT_EQ(Asset::GetErrorLog(), "P:RangeError");
    EXPECT_EQ(Asset::GetDetailErrorLog(), "P:too far");
    // The exception of the first run must not linger into a run that failed for another reason.
    EXPECT_FALSE(Asset::GetUpdatedException());
}

TEST_F(Pipeline, LoadBundleKeepsEachResultInItsPlaceAndEndsWithTheService) {
    LoadContent();
    // The first request is empty. It must keep its place as an empty result, so that the picture
    // stays at index 1.
    const std::vector<Asset::LoadRequest> requests{{}, {Portrait(), WWWFile::ResourceType::Texture, {}}};

    Asset::LoadResults results;
    Asset::LoadBundle(requests, [&](const Asset::LoadResults& loaded) { results = loaded; });
    game.WaitUntil([&] { return !results.empty(); });
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(results[1]->Value()->Texture());

    // With the picture still in memory the bundle could finish before the close; now it has to be
    // read again.
    WWWFile::RemoveRamCacheAll();
    Asset::LoadBundle(requests, [](const auto&) { ADD_FAILURE() << "called after the close"; });
    // Closing comes before any step of the game, and the steps after it would expose a callback
    // that still runs.
    Asset::Close();
    game.Step(10);
}

struct FaultCase {
    const char* name;
    void (*arrange)(Pipeline&);
    const char* errorLog;  ///< How it starts; empty where the pipeline must succeed.
    // Text that must be in the log; empty where the log is not checked.
    const char* logged;
    // A file, named from the data folder, that must not exist after the failure; null where there
    // is none to check.
    const char* neverCached = nullptr;
};

void Strike(Pipeline& test, const char* target, Fault fault) {
    test.server.Faults().Set(target, std::move(fault));
}

// The letter that opens an error log follows the stage hit: V for versions, B for maps, S for
// sheets, D for the services' downloads. Rows with an empty error log must succeed in spite of the
// fault. Status500InTheBatchOnly is one: its three failures are used up in the batch, and the
// single download that follows gets the sheet.
const FaultCase FAULTS[] = {
    {"RefusedConnection", [](Pipeline& t) { t.MoveCdnTo("http://127.0.0.1:1"); }, "V:WWWF:", "WWWFILE_EXCEPT"},
    {"SelfSignedTls", [](Pipeline& t) { t.MoveCdnTo(t.stub.emplace(true).Address("/text")); },
     "V:WWWF:", "certificate"},
    {"GarbageVersion", [](Pipeline& t) { Strike(t, "common.ver", Fault::Body("<html>")); }, "",
     "ASSET:EXCEPT:BUNDLE_CHANNEL:TARGET:<html>"},
    {"WrongServer", [](Pipeline& t) { Strike(t, "common.json", Fault::Impostor()); }, "B:WWWF:Invalid",
     "WWWFILE_EXCEPT:WWWF:Invalid", "comb.bin"},
    {"GarbageMap", [](Pipeline& t) { Strike(t, "common.json", Fault::Body(R"({"pianodata":"x"})")); }, "B:", "",
     "comb.bin"},
    {"Stall",
     [](Pipeline& t) {
         // A short timeout without retries lets the stalled sheet fail soon.
         WWWMultiplexer::ZARN().timeoutCheckTime = 1;
         WWWMultiplexer::ZARN().timeoutRetry = 0;
         Strike(t, PIANO_SHEET, Fault::Stall());
     },
     "S:Error", "WWWF:Mux:Timeout", "pod.d"},
    {"Status500", [](Pipeline& t) { Strike(t, PIANO_SHEET, Fault::Status(500)); }, "S:Error", "500", "pod.d"},
    {"Status500InTheBatchOnly", [](Pipeline& t) { Strike(t, PIANO_SHEET, Fault::Status(500).Times(3)); }, "",
     "WWWMUX:UNHANDLED_TARGET"},
    {"TruncatedSheet", [](Pipeline& t) { Strike(t, PIANO_SHEET, Fault::LoseAnswer()); }, "S:Error", "WWWFILE_EXCEPT",
     "pod.d"},
    {"EmptySheet", [](Pipeline& t) { Strike(t, PIANO_SHEET, Fault::Body("")); }, "S:NullError", "", "pod.d"},
    {"TruncatedPreload", [](Pipeline& t) { Strike(t, "cdn/res/", Fault::LoseAnswer()); }, "D:WWWF:", "WWWFILE_EXCEPT",
     "../res/composer/11.p"},
    {"UnwritableSheetCache",
     [](Pipeline&) { Storage::WriteAllText(AppStorage::FolderDocument().Combine({"data"}), ""); }, "",
     "WWWF:IO:WriteBack:-1"},
    {"UnwritablePreloadCache",
     [](Pipeline&) { Storage::WriteAllText(AppStorage::FolderDocument().Combine({"res"}), ""); },
     "D:WWWF:", "WWWFILE_EXCEPT"},
};

// GoogleTest finds this by its name and argument, and prints the case's name instead of its bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) {
    *out << fault.name;
}

class PipelineFault : public Pipeline, public testing::WithParamInterface<FaultCase> {
protected:
    // The settings are shared by the whole program, so the ones a case changed are put back to
    // their defaults for the next test.
    ~PipelineFault() override { WWWMultiplexer::ZARN() = {}; }
};

TEST_P(PipelineFault, HasItsOutcomeAndARetrySucceeds) {
    const FaultCase& fault = GetParam();
    const std::string errorLog = fault.errorLog;
    // Done before the network check, so that a replaced manifest is already in place when it is
    // asked for.
    fault.arrange(*this);
    CheckNetwork();

    EXPECT_EQ(RunPipeline(), errorLog.empty()) << Asset::GetDetailErrorLog();
    EXPECT_TRUE(Asset::GetErrorLog().starts_with(errorLog)) << Asset::GetErrorLog();
    // Take removes the entries as it counts them, and one is enough, because a failure may be
    // logged more than once.
    if (*fault.logged) EXPECT_GT(game.Log().Take(fault.logged), 0);
    if (fault.neverCached)
        EXPECT_FALSE(Storage::Exists(std::filesystem::path(Cached(fault.neverCached)).lexically_normal()));

    if (!errorLog.empty()) {
        server.Faults().ClearAll();
        const std::string fileInPlaceOfFolder = AppStorage::FolderDocument().Combine({"res"});
        // One case puts a file where the res folder belongs. Clearing the server's faults does not
        // remove it, and the preload would fail again.
        if (Storage::Exists(fileInPlaceOfFolder)) Storage::Delete(fileInPlaceOfFolder);
        LoadContent();
        EXPECT_GT(Pianos::Count(), 0);
        EXPECT_TRUE(WWWFile::Exists(Portrait()));
    }
    // Only some of the cases leave this message, so its count is not checked.
    game.Log().Take("WWWMUX:UNHANDLED_TARGET");
}

// The prefix is empty, so a test is called by the fixture, the test and the case's name, which
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PipelineFault, testing::ValuesIn(FAULTS), [](const auto& info) { return info.param.name; });

}  // namespace
