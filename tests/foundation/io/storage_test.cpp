#include "foundation/io/storage.h"

#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "platform/runtime/error.h"

namespace Ext::IO::Storage {
namespace {

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mkdtemp(folder.data()));
        AddLogger(logger);
    }

    void TearDown() override {
        RemoveLogger(logger);
        std::filesystem::remove_all(folder);
    }

    /// The last report without the failure's own text.
    std::string LastReport() const { return reports.empty() ? "" : reports.back().substr(reports.back().find("RET:")); }

    std::string folder = testing::TempDir() + "storage-XXXXXX";
    std::vector<std::string> reports;
    Logger logger = [this](const std::string& report) { reports.push_back(report); };
};

TEST_F(StorageTest, WritesIntoNewFoldersAndReadsBackInAnyEncoding) {
    const std::string path = folder + "/a/b/file";
    EXPECT_EQ(WriteAllLines(path, Lines{"é", "", "x\r"}, String::Encoding::Utf16()), OK);

    Bytes bytes;
    EXPECT_EQ(ReadAllBytes(path, bytes), OK);
    EXPECT_EQ(bytes, (Bytes{0xFF, 0xFE, 0xE9, 0, '\n', 0, '\n', 0, 'x', 0, '\r', 0, '\n', 0}));

    Lines lines;
    EXPECT_EQ(ReadAllLines(path, lines), OK);
    EXPECT_EQ(lines, (Lines{"é", "", "x"}));

    EXPECT_EQ(Move(path, folder + "/moved"), OK);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(Delete(folder + "/moved"), OK);
    EXPECT_FALSE(Exists(folder + "/moved"));
    EXPECT_TRUE(reports.empty());
}

TEST_F(StorageTest, TurnsEachFailureIntoOneReport) {
    const std::string path = folder + "/file";
    std::string text = "stale";
    EXPECT_EQ(ReadAllText(path, text), ERROR_UNKNOWN);
    EXPECT_EQ(text, "");
    EXPECT_EQ(LastReport(), "RET:-1, COMMENT:ReadAllText, Enc:, PATH_1:" + path + ", PATH_2:null");

    WriteAllText(path, "1");
    WriteAllText(path + "2", "2");
    EXPECT_EQ(Copy(path, path + "2"), ERROR_UNKNOWN);
    EXPECT_EQ(LastReport(), "RET:-1, COMMENT:Copy, overwrite:False, PATH_1:" + path + ", PATH_2:" + path + "2");
    EXPECT_EQ(Copy(path, path + "2", true), OK);

    EXPECT_EQ(ReadAllText(folder, text), ERROR_UNKNOWN);
    EXPECT_EQ(WriteAllText("/dev/full", "x"), ERROR_UNKNOWN);
    EXPECT_EQ(Delete(folder), ERROR_UNKNOWN);
    EXPECT_EQ(reports.size(), 5u);
}

TEST_F(StorageTest, AThreadedWriterWithoutAFolderFailsBeforeItReturns) {
    WriteAllText(folder + "/file", "");
    int result = OK;
    WriteAllBytesAsync(folder + "/file/below", {}, [&](int code) { result = code; });
    EXPECT_EQ(result, ERROR_UNKNOWN);
    EXPECT_TRUE(LastReport().starts_with("RET:-1, COMMENT:WriteAllBytesAsync(__internal__checkDir),"));
}

TEST_F(StorageTest, AThreadedCallbackThatThrowsIsCalledAgainWithTheFailure) {
    WriteAllText(folder + "/file", "text");

    std::string firstContents;
    std::promise<std::thread::id> failed;
    const auto callback = [&](int result, const std::string& contents) {
        if (result != OK) return failed.set_value_at_thread_exit(std::this_thread::get_id());
        firstContents = contents;
        throw Engine::Error("from the callback");
    };
    std::future<std::thread::id> thread = failed.get_future();
    Auto::ReadAllText(folder + "/file", callback, {}, false);

    EXPECT_NE(thread.get(), std::this_thread::get_id());
    EXPECT_EQ(firstContents, "text");
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace Ext::IO::Storage
