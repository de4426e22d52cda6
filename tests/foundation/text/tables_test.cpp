/*
 * Checks three lookups: nations by country code, currency symbols loaded from CSV, and Roman
 * numerals in both directions. The nation and currency tables are static, so the nation test
 * closes its table and the currency test ends by emptying its own. The numeral functions keep
 * nothing between the calls made here.
 */
#include <gtest/gtest.h>

#include "foundation/io/memory_stream.h"
#include "foundation/text/currency_symbol.h"
#include "foundation/text/nation.h"
#include "foundation/text/roman_numerals.h"
#include "platform/runtime/error.h"

namespace Ext {
namespace {

TEST(Nation, PutsUnknownCodesLast) {
    Nation::Open();
    // A second Open must not disturb the table or shift its order numbers.
    Nation::Open();
    EXPECT_EQ(Nation::GetName("jp"), "Japan");
    // A code that is not in the table falls back to this entry, while letter case makes no
    // difference.
    EXPECT_EQ(Nation::GetName("XX"), "Unite Nations");
    EXPECT_EQ(Nation::GetOrder("AL"), 1);
    EXPECT_EQ(Nation::GetOrder("jp"), 111);
    EXPECT_EQ(Nation::QueltLanguages()->size(), 41u);
    EXPECT_EQ(Nation::QueltLanguages()->at(static_cast<SystemLanguage>(23)).WebIsoCode, "ko");

    Nation::Close();
    EXPECT_THROW(Nation::GetOrder("JP"), Engine::StateError);
}

TEST(CurrencySymbol, KeepsTheFirstRowOfACodeAndTheRowsBeforeAShortOne) {
    // The second USD row and the row without a code are skipped, and JPY uses its code as symbol.
    // EUR lacks a column and raises, so GBP is not read.
    auto csv = SystemExtension::ToStream("code,symbol,apple\nUSD,$,$\nUSD,US$,US$\n,x,x\nJPY,,\nEUR,€\nGBP,£,£");
    EXPECT_THROW(CurrencySymbol::Update(csv), Engine::RangeError);
    ASSERT_EQ(CurrencySymbol::Count(), 2);
    EXPECT_EQ(CurrencySymbol::GetSymbol("USD")->Symbol(), "$");
    EXPECT_EQ(CurrencySymbol::GetSymbol("JPY")->AppleSymbol(), "JPY");

    // An update replaces the table, so a header alone leaves no rows.
    CurrencySymbol::Update(std::vector<uint8_t>{'c', '\n'});
    EXPECT_EQ(CurrencySymbol::Count(), 0);
}

TEST(RomanNumerals, RoundTrip) {
    // Parentheses multiply by 1000: 12345 is XII thousands plus CCCXLV, or 12000 + 345.
    const std::pair<int, const char*> cases[] = {{1994, "MCMXCIV"}, {2678, "MMDCLXXVIII"},  {3999, "MMMCMXCIX"},
                                                 {4000, "(IV)"},    {12345, "(XII)CCCXLV"}, {1001000, "(MI)"}};
    for (const auto& [number, numeral] : cases) {
        EXPECT_EQ(RomanNumerals::ToString(number), numeral);
        EXPECT_EQ(RomanNumerals::ToInt(numeral), number);
    }
}

TEST(RomanNumerals, ReadLooselyButRefuseWhatHasNoValue) {
    // The blank is ignored and both smaller numerals are subtracted: 10 - 1 - 1.
    EXPECT_EQ(RomanNumerals::ToInt("i ix"), 8);
    EXPECT_EQ(RomanNumerals::ToInt("(iv)x"), 4010);
    for (const char* text : {"", "(IV", "(((M)))"}) EXPECT_THROW(RomanNumerals::ToInt(text), Engine::RangeError);
    // 4,000,000 would need 4000 inside the parentheses, one more than the largest plain numeral.
    for (int number : {-1, 4'000'000}) EXPECT_THROW(RomanNumerals::ToString(number), Engine::RangeError);
}

}  // namespace
}  // namespace Ext
