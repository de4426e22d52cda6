/*
 * Checks text helpers: number formatting, validation, paths, splitting, JSON layout, a small line
 * parser and conversion to native code pages. The cases favour boundaries such as the smallest
 * integer, characters outside the basic plane and unbalanced brackets. Most results are plain
 * values, but the native buffers belong to the caller and are handed back at the end.
 */
#include "foundation/text/string_extension.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/text/native_string_converter.h"
#include "foundation/text/simple_script_parser.h"

namespace Ext::String {
namespace {

using namespace StringExtension;

TEST(StringExtension, GroupsDigits) {
    EXPECT_EQ(ToCommaSeparatedStringI(-1234567, 1), "-1,234,567");
    EXPECT_EQ(ToCommaSeparatedStringL(0), "0");
    EXPECT_EQ(ToCommaSeparatedStringR(1234.5), "1,234.5");
    EXPECT_EQ(ToCommaSeparatedStringF(1234.5f, 3, 2, true), "1,234.50");
    // Rounding comes before grouping, so the carry produces a fourth digit and its comma.
    EXPECT_EQ(ToCommaSeparatedStringM(999.999), "1,000");
}

TEST(StringExtension, FillsWithZerosAndBack) {
    // The width of 5 counts the leading 7 but not the sign: 7 followed by 0042.
    EXPECT_EQ(ToZeroFilledString(-42, 5, 7), "-70042");
    // This value has no positive counterpart in 64 bits, so it cannot simply be negated. Numbers
    // wider than the width are written in full.
    EXPECT_EQ(ToZeroFilledString(INT64_MIN, 2), "-9223372036854775808");
    EXPECT_THROW(ToZeroFilledString(123, 2, {}, true), Engine::RangeError);
    // One digit after the sign is skipped, which undoes the leading 7 above. With "-7" nothing
    // remains, giving 0.
    EXPECT_EQ(ToLong("-70042", 1), -42);
    EXPECT_EQ(ToLong("-7", 1), 0);
    EXPECT_EQ(ToLong("4x"), 0);
}

TEST(StringExtension, ChecksDatesAndAddresses) {
    // The day is not checked against the month, so 31 February passes, while day 00 and month 13
    // do not.
    EXPECT_EQ(ToYYYY_MM_DD("2024.02.31").ToString(), "2024.02.31");
    for (const char* text : {"", "2024.13.01", "2024-01-01", "2024.01.1", "2024.01.011", "2024.01.00"}) {
        EXPECT_EQ(ToYYYY_MM_DD(text).ToString(), "0000.01.01") << text;
    }

    // The address is looked for inside the text, past the lone @ and up to the exclamation mark.
    EXPECT_TRUE(IsValidEmail("Write to @ or A.b+c@my-host.example!"));
    for (const char* text : {"", "@a.b", "A@a.b", "a.@a.b", "a@b", "a@b.", "a@-b.c", "a@b-.c", "a@b.C"}) {
        EXPECT_FALSE(IsValidEmail(text)) << text;
    }
}

TEST(StringExtension, CountsInUtf16Units) {
    // The letter is one unit and the emoji a surrogate pair, making three.
    EXPECT_TRUE(IsValidLength("é🎹", 3, 3));
    EXPECT_EQ(GetUnicodeString("a🎹"), R"(\u0061\ud83c\udfb9)");
}

TEST(StringExtension, NormalisesPaths) {
    EXPECT_EQ(NormalizePath("/a\\b", true), "/a/b/");
    // A relative path is resolved against the working directory.
    EXPECT_EQ(NormalizePath("x", false), std::filesystem::current_path() / "x");
}

TEST(StringExtension, NamesThePieceThatFailsToParse) {
    EXPECT_EQ(ToArray<int>("1,2;3", Engine::ParseNumber<int>, ",;"), (std::vector{1, 2, 3}));
    // The exception's own fields are examined, so it is caught by hand; ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        ToArray<int>("1,x", Engine::ParseNumber<int>, ",");
        ADD_FAILURE();
    } catch (const ToArrayFailedException& failure) {
        EXPECT_TRUE(failure.ToString().starts_with("INDEX:1, SPLIT:x, STR:1,x,\nEXCEPT:"));
        EXPECT_TRUE(failure.Except);
    }
}

TEST(StringExtension, LaysOutJsonOutsideItsStrings) {
    // Commas and brackets inside strings must not break lines. An escaped quote does not end a
    // string, but the quote after an escaped backslash does.
    EXPECT_EQ(FormatJson(R"({"a\",":[1,"\\"]})", 1), "{\n \"a\\\",\": [\n  1,\n  \"\\\\\"\n ]\n}");
    // Closing brackets without a partner must not take the depth below zero.
    EXPECT_EQ(FormatJson("]]"), "\n]\n]");
}

TEST(SimpleScriptParser, SplitsAtTheWholeFirstOperator) {
    SimpleScriptParser::Data data;
    EXPECT_TRUE(SimpleScriptParser::TryParseLine("a:=b", data, ":="));
    EXPECT_EQ(data.value, "b");
    // A line without the operator is refused, yet its trimmed text is still stored as the keyword.
    EXPECT_FALSE(SimpleScriptParser::TryParseLine(" word ", data));
    EXPECT_EQ(data.keyword, "word");

    // Blank lines and lines without an operator give no entry. The split is at the first equals
    // sign, and the surrounding blanks stay.
    auto entries = SimpleScriptParser::Parse("  \n\n a = b=c \nplain");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].keyword, " a ");
    EXPECT_EQ(entries[0].value, " b=c ");

    entries = SimpleScriptParser::Parse(std::vector<std::string>{" k=v ", "=", " x"}, "=", " ");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].keyword, "k");
    EXPECT_EQ(entries[0].value, "v");
    EXPECT_EQ(entries[1].keyword, "");
    EXPECT_EQ(SimpleScriptParser::Parse(std::vector<std::string>{" k=v "})[0].value, "v ");
}

TEST(NativeStringConverter, RoundTripsThroughACodePage) {
    using namespace NativeStringConverter;
    int len = -1;
    char* native = ToNativeMBCS("é한", len, 1252);
    // Code page 1252 has é but not the Korean letter, which becomes a question mark. The length of
    // 3 includes the terminator.
    EXPECT_STREQ(native, "\xE9?");
    EXPECT_EQ(len, 3);
    EXPECT_EQ(ToManagedStringFromMBCS(native, 1252), "é?");
    FreeNativeStr(native);

    char** array = AllocNativeStringArray(std::vector<std::string>{"aé", ""});
    // No code page is given here, and é is replaced as well.
    EXPECT_STREQ(array[0], "a?");
    EXPECT_EQ(array[1], nullptr);
    ReleaseNativeStringArray(array, 2);
}

}  // namespace
}  // namespace Ext::String
