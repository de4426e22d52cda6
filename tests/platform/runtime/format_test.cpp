/*
 * Checks the conversion of values to text and back: placeholders, number styles, enum and class
 * names, and UTF-8. Malformed patterns and unreadable numbers are refused, while malformed bytes
 * are replaced.
 */
#include "platform/runtime/format.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

template <class A, class B>
struct Outer {
    enum class Nested : uint8_t { First, Second };
};

// Last shares its value with High, and the values have gaps and a negative one, which the name
// tests below rely on.
enum class Tier { None = -1, Low, High = 7, Last = High };
enum class Code { Ok = 100, TimedOut = -10001 };

// Lists the members by hand for an enum with widely spread values. It stands in the enum's
// namespace, so a call with a Code finds it, and its order is the one EnumValues gives.
constexpr auto EnumMembers(Code) {
    return std::array{Code::Ok, Code::TimedOut};
}

struct Named {
    std::string ToString() const { return "named"; }
};

TEST(Format, FillsPlacesInAnyOrderAndEscapesBraces) {
    EXPECT_EQ(Format("{1} {0} {1}", "a", 2, "unused"), "2 a 2");
    EXPECT_EQ(Format("{{a:{0}}}", true), "{a:True}");
    // Padding counts characters, not bytes: é takes two bytes but gets three spaces in a width of
    // 4.
    EXPECT_EQ(Format("[{0,4}][{0,-4}][{1,5:D3}]", "é", 7), "[   é][é   ][  007]");
}

TEST(Format, RefusesMalformedTexts) {
    for (const char* text : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,x}", "{0:Q}", "{0,99999999}"}) {
        EXPECT_THROW(Format(text, 1), Error) << text;
    }
    EXPECT_THROW(Format("{0:D2}", 1.5), Error);
}

TEST(Format, LooksThroughOptionalsAndPointers) {
    // Empty pointers and optionals give an empty text, and a style such as D2 reaches the value
    // inside the optional.
    EXPECT_EQ(Format("{0}|{1}|{2}|{3:D2}|{4}|{5}", std::make_shared<Named>(), std::shared_ptr<Named>(),
                     std::optional<int>(), std::optional(3), Tier::Low, Error("failed")),
              "named|||03|Low|failed");
}

TEST(NumberText, WritesReals) {
    // Halves round away from zero by the decimal digits as written: 2.675 gives 2.68, although the
    // nearest double lies just below it. A negative value that rounds to zero loses its sign and,
    // as -0.001 shows, takes the first section of a style.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.1, "", "0.1"},
        {-1200, "", "-1200"},
        {0.0001, "", "0.0001"},
        {1.5e-5, "", "1.5E-05"},
        {1e15, "", "1E+15"},
        {2.675, "F2", "2.68"},
        {999.9996, "F3", "1000.000"},
        {0.5, "F0", "1"},
        {0.005, "F2", "0.01"},
        {-0.0004, "F2", "0.00"},
        {0.98765, "P2", "98.77%"},
        {0, "P0", "0%"},
        {1234567.891, "N1", "1,234,567.9"},
        {1234.5, "#,##0.##", "1,234.5"},
        {-3.001, "0.##", "-3"},
        {0.25, "#.0 's'", ".3 s"},
        {1.5, "+0.#0;-0.#0", "+1.50"},
        {-1.5, "+0.#0;-0.#0", "-1.50"},
        {-0.001, "+0.#0;-0.#0", "+0.00"},
        {0, "0;-0;none", "none"},
    };
    for (const auto& [value, style, text] : cases) EXPECT_EQ(NumberText(value, style), text) << style;
    // A float is written with the digits it needs itself; as a double it would show more.
    EXPECT_EQ(NumberText(0.3f), "0.3");
}

TEST(NumberText, WritesIntegersExactly) {
    EXPECT_EQ(NumberText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(NumberText(UINT64_MAX, "#,##0"), "18,446,744,073,709,551,615");
    // Hexadecimal follows the width of the type, so the int -1 gives eight digits. In 00-00 the
    // digits fill the places from the right: 255 becomes 02-55.
    EXPECT_EQ(Format("{0:D2} {0:X} {1:x4} {1:00-00} {2:N0}", -1, uint8_t{255}, 0), "-01 FFFFFFFF 00ff 02-55 0");
}

TEST(NumberText, ParsesWholeTextsOnly) {
    EXPECT_EQ(TryParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(TryParseNumber<float>("-1.5e1"), -15.f);
    // The last one is one more than the largest int.
    for (const char* text : {"", "1x", "1.0", "+-1", "1 2", "2147483648"}) EXPECT_FALSE(TryParseNumber<int>(text));
    EXPECT_THROW(ParseNumber<unsigned>("-1"), Error);
}

TEST(EnumNames, NamesAndParsesMembers) {
    EXPECT_EQ(Join(",", EnumValues<Tier>()), "None,Low,High");
    EXPECT_EQ(Join(",", EnumValues<Code>()), "Ok,TimedOut");
    EXPECT_EQ(EnumName(Outer<int, char>::Nested::Second), "Second");
    // A value without a name is written as its number. Parsing is stricter: 3 lies between members
    // and is refused.
    EXPECT_EQ(EnumName(static_cast<Tier>(-3)), "-3");

    EXPECT_EQ(TryParseEnum<Tier>("high", true), Tier::High);
    EXPECT_EQ(TryParseEnum<Tier>("-1"), Tier::None);
    EXPECT_FALSE(TryParseEnum<Tier>("high"));
    EXPECT_THROW(ParseEnum<Tier>("3"), Error);
}

TEST(ClassName, DropsOrDotsTheScopes) {
    EXPECT_EQ((ClassName<Outer<Named, int>>()), "Outer");
    // The unnamed namespace leaves no trace in the full name.
    EXPECT_EQ(FullClassName<Named>(), "Engine.Named");
}

TEST(Utf8, CountsUtf16UnitsAndSurvivesMalformedBytes) {
    // The last character lies beyond 16 bits and counts as two units, 1 + 1 + 2 = 4. Cutting at 3
    // would split it, so it is dropped whole.
    EXPECT_EQ(Utf8::Length("a€🎹"), 4);
    EXPECT_EQ(Utf8::Truncate("a€🎹", 3), "a€");
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16("a€🎹")), "a€🎹");
    // The z after an unfinished sequence is kept, and only the broken bytes turn into replacement
    // characters.
    EXPECT_EQ(Utf8::Decode("\xE2z\xF0"), U"\uFFFDz\uFFFD");
    EXPECT_EQ(Utf8::Trim("\u3000 a b\n"), "a b");
    EXPECT_EQ(Utf8::Trim("  "), "");
}

}  // namespace
}  // namespace Engine
