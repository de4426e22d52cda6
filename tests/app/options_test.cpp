/*
 * Checks how the command line is turned into options, into a notice to print, or into an error. A
 * helper supplies the program's name, and std::get doubles as a check, since it throws when the
 * parser returned the other kind of result.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "platform/services/deep_links.h"

using namespace Program;

namespace {

auto Parse(std::vector<const char*> arguments) {
    // The parser expects the program's name in front, as main receives it, so the arguments proper
    // begin at index 1.
    arguments.insert(arguments.begin(), "velmarto");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const auto options = std::get<Options>(Parse({"--size", "1920x1080", "--fullscreen", "--data-dir", "saves",
                                                  "--server", "http://host:80/", "velmarto://inapp"}));
    EXPECT_EQ(options.width, 1920);
    EXPECT_EQ(options.height, 1080);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.dataFolder, "saves");
    // The slash at the end of the address is dropped.
    EXPECT_EQ(options.server, "http://host:80");
    EXPECT_EQ(options.link, "velmarto://inapp");

    EXPECT_THAT(std::get<Notice>(Parse({"--help"})).text, testing::HasSubstr("--data-dir DIR"));
    EXPECT_THAT(std::get<Notice>(Parse({"--version"})).text, testing::StartsWith("Velmarto "));
}

TEST(CommandLine, AWrongOptionGivesOneLine) {
    // Covers an unknown option, missing or malformed values, and addresses of the wrong kind. Each
    // must throw a message without a line break.
    const std::vector<const char*> cases[] = {
        {"--loud"},
        {"--size"},
        {"--size", "1280"},
        {"--size", "0x0"},
        {"--size", "800x600x"},
        {"--server", "host"},
        {"--server", "http://"},
        {"https://elsewhere"},
    };
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { Parse(arguments); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("\n"))))
            << arguments.back();
}

TEST(CommandLine, ALinkPastTheLimitIsRefusedAsTooLong) {
    // The part before the filler has 22 characters, so the whole link is exactly as long as
    // allowed, and one more character tips it over.
    const std::string longest = "velmarto://inapp/shop?" + std::string(Engine::DeepLinks::LONGEST_LINK - 22, 'x');
    EXPECT_EQ(std::get<Options>(Parse({longest.c_str()})).link, longest);

    const std::string longer = longest + "x";
    EXPECT_THAT([&] { Parse({longer.c_str()}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("the link is too long: a link holds at most 16 KiB (try --help)")));
}

}  // namespace
