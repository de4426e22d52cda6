/*
 * Checks independent helpers for configuration, JSON, random numbers, text filters, colours,
 * sequences and screen rotation. There is no shared fixture, so the configuration test itself puts
 * back the process-wide resource folder it changes. The other tests work on values they set up in
 * their own bodies.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/io/storage.h"
#include "foundation/system/build_config.h"
#include "foundation/system/ignore_errors.h"
#include "foundation/system/inline_string_jarray.h"
#include "foundation/system/platform_shims.h"
#include "foundation/system/system_extension.h"
#include "platform/engine/scene/resources.h"

namespace Ext {
namespace {

using namespace SystemExtension;

TEST(BuildConfig, LoadsOverItsDefaultsAndNeverShowsTheKey) {
    std::string folder = testing::TempDir() + "builtin-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so the string has to be writable.
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::filesystem::path before = Engine::Resources::Folder();
    Engine::Resources::SetFolder(folder);
    // The folder holds no file yet, which yields the defaults instead of an error.
    EXPECT_EQ(Build::BuildConfig::Load().versionApi, 1);

    IO::Storage::WriteAllText(folder + "/Data/build.json", R"({"versionApi":3,"cipherKey":"secret"})");
    const auto config = Build::BuildConfig::Load();
    EXPECT_EQ(config.cipherKey, "secret");
    // Fields absent from the file keep their defaults, and the key is loaded but left out when the
    // configuration is written.
    EXPECT_EQ(
        Engine::ToJsonText(config),
        R"({"buildNumber":0,"versionBuiltIn":1,"versionApi":3,"manifestBaseUrl":"","channel":0,"channelString":"0"})");

    IO::Storage::WriteAllText(folder + "/Data/build.json", "{");
    // Unlike a missing file, a malformed one raises.
    EXPECT_THROW(Build::BuildConfig::Load(), Engine::Error);

    Engine::Resources::SetFolder(before);
    std::filesystem::remove_all(folder);
}

TEST(InlineStringJArray, ParsesItsTextAndIgnoresIndexesOutsideIt) {
    auto ids = Engine::ParseJson<InlineStringJArray<int64_t>>(R"("[1,2,3]")");
    // Index 3 is one past the last element, so this write is ignored.
    ids.Set(3, 9);
    ids.Set(0, 7);
    // Text that does not parse raises and leaves the current elements as they were.
    EXPECT_THROW(ids.SetRawString("[x"), Engine::Error);
    EXPECT_EQ(ids.ToArray(), (std::vector<int64_t>{7, 2, 3}));
    EXPECT_EQ(ids[-1], 0);
    EXPECT_EQ(InlineStringJArray<int64_t>("").Count(), 0);
}

TEST(IgnoreErrors, WritesOnPastAFailingMember) {
    struct Record {
        int after = 1;

        void JsonFields(Engine::JsonTable& table) {
            // The first getter throws. Its member is left out, the chained one is still written,
            // and the message is kept for LastError.
            table.Getter("broken", []() -> int { throw Engine::Error("closed"); })("after", after);
        }
    };
    EXPECT_EQ(IgnoreErrors::ToString(Record()), "{\n  \"after\": 1\n}");
    EXPECT_EQ(IgnoreErrors::LastError(), "closed");
}

TEST(SystemExtension, ItsTwoGeneratorsRepeatAndAreIndependent) {
    RandomSeed(42);
    RandomSeedSafe(42);
    // The reversed range must be refused before a number is drawn, or the pairs below would be out
    // of step.
    EXPECT_THROW(RandomRangeSafe(1, 0), Engine::Error);
    // The calls alternate, so generators sharing one state would give different numbers within a
    // pair.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomRange(0, 1000), RandomRangeSafe(0, 1000));
}

TEST(SystemExtension, FiltersByText) {
    EXPECT_TRUE(ToFilter("ABC", "B"));
    EXPECT_FALSE(ToFilter("ABC", "B", Filter::ContainsInv));
    EXPECT_TRUE(ToFilter(nullptr, "", Filter::Equals));
    // The number is searched for as text, and the position counts é as one unit although it takes
    // two bytes in UTF-8.
    EXPECT_EQ(IndexOfSafe(23, "é123", true), 2);
}

TEST(SystemExtension, PacksColoursAndComparesSequencesByTheirCommonStart) {
    // Half of 255 is 127.5, which is cut to 0x7F. Red takes the highest byte.
    EXPECT_EQ(ToHexRGB(1.0f, 0.5f, 0.0f), 0xFF7F00u);
    EXPECT_EQ(ToHexRGBA(0xF1, 2, 3, 4), 0xF1020304u);

    const std::vector<int> start{1, 2}, longer{1, 2, 3}, other{1, 3};
    // Only the first two elements are compared, since the shorter sequence ends there.
    EXPECT_TRUE(SequenceObjectEqual(&start, &longer));
    EXPECT_FALSE(SequenceObjectEqual(&start, &other));
}

TEST(AndroidRotationLockUtil, FollowsTheDevicesSwitch) {
    for (bool on : {false, true}) {
        Engine::Device::SetAutoRotateSwitch(on);
        EXPECT_EQ(AndroidRotationLockUtil::AllowAutorotation(), on);
    }
}

}  // namespace
}  // namespace Ext
