#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/number_text.h"

/// Numbers for display, such as "1,234.5". Groups are always of three digits, whatever `digit` says.
namespace Ext::String::StringExtension {

/// The number picture "#,##0.##". A negative `decimalDigit` gives no decimals; `forceDigit` keeps trailing zeros.
std::string GroupingPattern(char separate, int digit, int decimalDigit, bool forceDigit);

template <class Number>
std::string ToSeparatedString(Number value, char separate = ',', int digit = 3, int decimalDigit = -1,
                              bool forceDigit = false) {
    return Engine::NumberText(value, GroupingPattern(separate, digit, decimalDigit, forceDigit));
}

std::string ToCommaSeparatedStringS(int16_t value, int digit = 3);
std::string ToCommaSeparatedStringUS(uint16_t value, int digit = 3);
std::string ToCommaSeparatedStringI(int32_t value, int digit = 3);
std::string ToCommaSeparatedStringUI(uint32_t value, int digit = 3);
std::string ToCommaSeparatedStringL(int64_t value, int digit = 3);
std::string ToCommaSeparatedStringUL(uint64_t value, int digit = 3);

std::string ToCommaSeparatedStringF(float value, int digit = 3, int decimalDigit = 2, bool forceDigit = false);
std::string ToCommaSeparatedStringR(double value, int digit = 3, int decimalDigit = 2, bool forceDigit = false);
/// For sums of money. A double is rounded by its decimal digits, so 2.675 gives "2.68".
std::string ToCommaSeparatedStringM(double value, int digit = 3, int decimalDigit = 2, bool forceDigit = false);

}  // namespace Ext::String::StringExtension
