/*
 * Checks the conversion between paths and file addresses, the splitting of a link into head and
 * key-value pairs, and the reading of dotted version numbers. The cases concentrate on irregular
 * input, which these parsers mostly carry through or read as zero instead of raising.
 */
#include <gtest/gtest.h>

#include "foundation/text/make_file_uri.h"
#include "foundation/text/uri_query.h"
#include "foundation/text/version_parser.h"

namespace Ext::String {
namespace {

TEST(MakeFileUri, RebuildsPathsAndLeavesAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "file:///"},         {"/data/x", "file:///data/x"},  {"data/x", "file:///data/x"},
        {"D:/x", "file:///D:/x"}, {"a/D:/x", "file:///D:/x"},     {"FILE://x", "FILE://x"},
        {"JAR:x", "JAR:x"},       {"https://h/x", "https://h/x"}, {"0123456789://x", "file:///0123456789://x"},
    };
    for (const auto& [path, uri] : cases) EXPECT_EQ(MakeFileUri::Rebuild(path), uri);
    EXPECT_EQ(MakeFileUri::RebuildForWin32_fopen("D:/x"), "file://D:/x");
}

TEST(MakeFileUri, ExtractsPaths) {
    // The slash before a drive letter is dropped, whereas /data/x keeps its own. Suffixes are
    // appended in the order given.
    EXPECT_EQ(MakeFileUri::ExtractPath("file:///D:/dir/x", {".ver"}), "D:/dir/x.ver");
    EXPECT_EQ(MakeFileUri::ExtractPath("file:///data/x"), "/data/x");
    EXPECT_EQ(MakeFileUri::ExtractPath("/a/b", {".ver", ".bak"}), "/a/b.ver.bak");
    EXPECT_EQ(MakeFileUri::ExtractPath("file://"), "");
}

TEST(UriQuery, DecodesOnlyInTheSecondForm) {
    constexpr std::string_view LINK = R"(inapp/shop?a=0&a="1"&b=%22x+%C3%A9%22&k=v=w&bare&p=%zz%4)";
    EXPECT_EQ(UriQuery::Parse(LINK).headText, "inapp/shop");
    // The later a wins and loses its quotes. The entries with a second equals sign or none are
    // left out.
    EXPECT_EQ(UriQuery::Parse(LINK).keyValues,
              (UriQuery::KeyValues{{"a", "1"}, {"b", "%22x+%C3%A9%22"}, {"p", "%zz%4"}}));
    // Here k is split at its first equals sign. Quotes are stripped before decoding, so those from
    // %22 remain; a plus sign and broken escapes stay unchanged.
    EXPECT_EQ(UriQuery::Parse(LINK, true).keyValues,
              (UriQuery::KeyValues{{"a", "1"}, {"b", "\"x+é\""}, {"k", "v=w"}, {"p", "%zz%4"}}));
    EXPECT_FALSE(UriQuery::ExtractQueryText("inapp/shop"));
}

TEST(VersionParser, ReadsWhatIsNoNumberAsZero) {
    // The pieces are 1, nothing, 2 after a blank, a letter, and a number too large for int.
    EXPECT_EQ(VersionParser::Parse("1.. 2.x.99999999999"), (std::vector{1, 0, 2, 0, 0}));
    EXPECT_TRUE(VersionParser::Parse("").empty());
    EXPECT_EQ(VersionParser::ParseMinor("1.2.3"), 2);
    EXPECT_EQ(VersionParser::ParseMinor("1"), 0);
}

}  // namespace
}  // namespace Ext::String
