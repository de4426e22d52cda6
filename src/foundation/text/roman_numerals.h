#pragma once

#include <string>
#include <string_view>

/// From 4000 on, the thousands stand in round brackets: 12345 is "(XII)CCCXLV".
namespace Ext::RomanNumerals {

/// Empty for 0. Throws outside 0 to 3,999,999.
std::string ToString(int value);

/// A letter of either case; 0 for any other character.
int ToInt(char value);
/// Skips whatever is no numeral. Throws for an empty text, an unclosed bracket or a number beyond `int`.
int ToInt(std::string_view value);

}  // namespace Ext::RomanNumerals
