#include <filesystem>

#include <gmock/gmock.h>

#include "net/download/task.h"
#include "net/download/zarn.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/whole_file.h"
#include "support/platform/driver.h"
#include "support/platform/web_stub.h"

using namespace ZARN::Multiplexer;
using Engine::Shared;
using Testing::Eventually;

namespace {

class Multiplexer : public testing::Test {
protected:
    Multiplexer() {
        zarn_open(4, 0, 0);
        task.Open();
        task.SetMaxConnection(4);
        // Long enough that a busy machine is never taken for a stall.
        task.SetTimeoutConnMs(30'000);
        task.SetTimeoutCheckTime(30);
    }

    ~Multiplexer() override { zarn_close(); }

    Shared<Target> Add(const std::string& address, const std::string& file = "") {
        const auto target = Engine::MakeShared<Target>(address);
        target->SetInMemory(file.empty());
        if (!file.empty()) target->SetFilename(folder + "/" + file);
        target->SetCallback([this](Target&) { ++callbacks; });
        factory.AddTarget(target);
        return target;
    }

    Engine::Routine Start() {
        auto run = task.Download(factory, [this] { ++runsDone; });
        factory.ClearAllTargets();
        return run;
    }

    static void Finish(Engine::Routine run) {
        EXPECT_TRUE(Eventually([&] { return !run.Step(); }));
    }

    Testing::Driver game;
    const Testing::WebStub server;
    const std::string folder = Engine::Folders::Documents();
    int callbacks = 0, runsDone = 0;
    Factory factory;
    Task task;
};

TEST_F(Multiplexer, ChecksAddresses) {
    Add("http://a/known");
    using enum Factory::CheckResult;
    const std::pair<const char*, Factory::CheckResult> cases[] = {
        {"http://a.b", Ok},
        {"HtTpS://a", Ok},
        {"", InvalidUri},
        {"http://a", InvalidScheme},
        {"ftp://a.bc", InvalidScheme},
        {"http:/a.bc", InvalidScheme},
        {"http://a/known", Duplicated},
    };
    for (const auto& [address, result] : cases) EXPECT_EQ(factory.Check(address), result) << address;
}

TEST_F(Multiplexer, DownloadsIntoFilesAndMemoryRunAfterRun) {
    for (int i = 0; i < 12; ++i) Add(server.Address("/text/" + std::to_string(i)), "deep/" + std::to_string(i));
    Finish(Start());
    EXPECT_EQ(Engine::ReadWholeFile(folder + "/deep/11"), "11");

    const auto retried = Add(server.Address("/flaky"));
    Finish(Start());
    const auto& bytes = *retried->GetResult().GetInMemory();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "at last");
    EXPECT_EQ(retried->GetResult().ToString(), R"({"code":1, "codeInternal":0, "httpStatus":200})");
    EXPECT_EQ(callbacks, 13);
    EXPECT_EQ(runsDone, 2);
    EXPECT_EQ(task.TotalProgress(), 1);
}

TEST_F(Multiplexer, AFailedDownloadLeavesTheOldFileAndNothingElse) {
    const Testing::WebStub selfSigned(true);
    Engine::ReplaceWholeFile(folder + "/kept", "old");

    const Shared<Target> failing[] = {
        Add(server.Address("/status/404"), "kept"), Add(server.Address("/status/500"), "kept"),
        Add(server.Address("/truncated"), "kept"),  Add(server.Address("/text/unwritable"), "kept/below"),
        Add(selfSigned.Address("/text/x"), "kept"), Add("http://127.0.0.1:1/refused", "kept"),
    };
    Finish(Start());

    for (const auto& target : failing) EXPECT_EQ(target->GetResult().Code(), zarn::RESULT_FAILED) << target->Uri();
    EXPECT_EQ(failing[0]->GetResult().HttpStatus(), 404);
    EXPECT_EQ(server.RequestCount(), 1 + 3 + 3) << "only what may pass next time is retried";

    task.SetTimeoutCheckTime(1);
    task.SetTimeoutRetry(0);
    const auto stalled = Add(server.Address("/stall"), "kept");
    Finish(Start());
    EXPECT_TRUE(stalled->GetResult().IsTimedout());

    EXPECT_EQ(Engine::ReadWholeFile(folder + "/kept"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Multiplexer, TheHeaderCheckSeesTheWholeBlockAndMayRefuse) {
    task.SetOnCheckHeader([](const Target& target, const std::string& header) {
        EXPECT_THAT(header, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::HasSubstr("Server: Stub")));
        return target.Uri().ends_with("good");
    });
    const auto good = Add(server.Address("/text/good")), bad = Add(server.Address("/text/bad"));
    Finish(Start());
    EXPECT_TRUE(good->GetResult().IsSuccess());
    EXPECT_TRUE(bad->GetResult().IsFailed());

    task.SetOnCheckHeader(nullptr);
    const auto unchecked = Add(server.Address("/text/bad"));
    Finish(Start());
    EXPECT_TRUE(unchecked->GetResult().IsSuccess());
}

TEST_F(Multiplexer, ClosingDuringARunCancelsItEvenAfterTheLibraryHasClosed) {
    for (const bool libraryFirst : {false, true}) {
        task.Open();
        const auto stalled = Add(server.Address("/stall"), "partial");
        auto run = Start();
        run.Step();
        ASSERT_TRUE(Eventually([&] { return !std::filesystem::is_empty(folder); }));

        if (libraryFirst) zarn_close();
        task.Close();
        EXPECT_TRUE(stalled->GetResult().IsCancelled());
        EXPECT_FALSE(run.Step());
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(runsDone, 0);
}

TEST_F(Multiplexer, AnOldRunLeavesTheReopenedTaskAlone) {
    Add(server.Address("/stall"));
    auto old = Start();
    old.Step();

    task.Open();
    const auto next = Add(server.Address("/text/next"));
    auto run = Start();
    EXPECT_FALSE(old.Step());
    Finish(std::move(run));
    EXPECT_TRUE(next->GetResult().IsSuccess());
    EXPECT_EQ(runsDone, 1);
}

TEST_F(Multiplexer, ARefusedBatchIsCancelledAndLeavesNothingForTheNext) {
    for (int i = 0; i <= 512; ++i) Add(server.Address("/text/" + std::to_string(i)));
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<Engine::StateError>(
                                      testing::StartsWith("MUX:ERROR:-203, METHOD:zarn.target_add(")));
    EXPECT_EQ(callbacks, 512);

    factory.ClearAllTargets();
    const auto next = Add(server.Address("/text/next"));
    Finish(Start());
    EXPECT_TRUE(next->GetResult().IsSuccess());
    EXPECT_EQ(server.RequestCount(), 1);
}

}  // namespace
