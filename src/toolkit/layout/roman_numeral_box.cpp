/*
 * Keeps the number only as numeral text, converting it on writing and parsing it on reading.
 */
#include "toolkit/layout/roman_numeral_box.h"

#include "foundation/text/roman_numerals.h"

namespace Ext::Quelt3D::UI {
namespace {

constexpr uint32_t LARGEST_VALUE = 3'999'999;

}  // namespace

uint32_t RomanNumeralBox::Value() const {
    return Text().empty() ? 0 : static_cast<uint32_t>(RomanNumerals::ToInt(Text()));
}

void RomanNumeralBox::SetValue(uint32_t value) {
    // AddRoman appends, so old text must go first; for 0 the box then stays empty and reads as 0.
    ClearText();
    AddRoman(value);
}

void RomanNumeralBox::AddRoman(uint32_t value) {
    if (value > 0) AddString(RomanNumerals::ToString(static_cast<int>(std::min(value, LARGEST_VALUE))));
}

}  // namespace Ext::Quelt3D::UI
