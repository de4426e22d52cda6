#include "foundation/text/grouped_numbers.h"

#include <algorithm>

namespace Ext::String::StringExtension {

std::string GroupingPattern(char separate, int digit, int decimalDigit, bool forceDigit) {
    std::string pattern = {'#', separate};
    pattern.append(std::max(digit, 1) - 1, '#').append("0");
    if (decimalDigit >= 0) pattern.append(".").append(decimalDigit, forceDigit ? '0' : '#');
    return pattern;
}

std::string ToCommaSeparatedStringS(int16_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringUS(uint16_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringI(int32_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringUI(uint32_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringL(int64_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringUL(uint64_t value, int digit) {
    return ToSeparatedString(value, ',', digit);
}

std::string ToCommaSeparatedStringF(float value, int digit, int decimalDigit, bool forceDigit) {
    return ToSeparatedString(value, ',', digit, decimalDigit, forceDigit);
}

std::string ToCommaSeparatedStringR(double value, int digit, int decimalDigit, bool forceDigit) {
    return ToSeparatedString(value, ',', digit, decimalDigit, forceDigit);
}

std::string ToCommaSeparatedStringM(double value, int digit, int decimalDigit, bool forceDigit) {
    return ToSeparatedString(value, ',', digit, decimalDigit, forceDigit);
}

}  // namespace Ext::String::StringExtension
