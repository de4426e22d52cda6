/*
 * Maps percentages to the scaled integers that the base class rolls, and back again for display.
 * decimalCount sets the scale in both directions, so a change to it has to rescale the target as
 * well.
 */
#include "toolkit/animation/percent_text_anim_controller.h"

#include <cmath>
#include <limits>

#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"

namespace Ext::Quelt3D::UI {
namespace {

/// Many percentages have been floats before they arrive here, so their error is a float's.
constexpr double RELATIVE_ERROR = std::numeric_limits<float>::epsilon() / 2;
/// Keeps very large values truncating rather than rounding.
constexpr double LARGEST_ERROR = 0.1;

/// 1 for an exponent of 0 or less.
float PowerOfTen(int exponent) {
    return exponent > 0 ? std::pow(10.0f, static_cast<float>(exponent)) : 1;
}

}  // namespace

void PercentTextAnimController::SetDecimalCount(int count) {
    if (count == decimalCount) return;

    // Negative counts act as 0, so going from -1 to 0 leaves the number alone. From two decimals
    // to one, 9550 is divided by 10 to give 955, and a dropped digit is lost.
    const int shift = std::max(count, 0) - std::max(decimalCount, 0);
    const auto factor = Engine::ToInt<uint32_t>(PowerOfTen(std::abs(shift)));
    decimalCount = count;

    // The number can stay the same while its text changes, as 0 does, so the next SetValue has to
    // write regardless.
    InvalidateText();
    SetValue(shift > 0 ? Next() * factor : Next() / factor);
    UpdateValue();
}

double PercentTextAnimController::ToPercent(uint32_t value) const {
    return value / static_cast<double>(PowerOfTen(decimalCount));
}

uint32_t PercentTextAnimController::ToUnsignedInteger(double percent) const {
    const double scaled = percent * PowerOfTen(decimalCount);
    // A float 80.1 scales to about 8009.9998; the added 0.0005 lifts it over 8010 before the
    // conversion. The cap takes over above roughly 1.68 million.
    return Engine::ToInt<uint32_t>(scaled + std::min(scaled * RELATIVE_ERROR, LARGEST_ERROR));
}

std::string PercentTextAnimController::ToStringValue(uint32_t value) {
    const double percent = ToPercent(value);
    // The formatter is asked first and receives the percentage, not the scaled integer.
    if (std::string text = onOverrideOutput_(*this, percent); !text.empty()) return text;

    const std::string number = String::StringExtension::ToSeparatedString(percent, ',', useComma, decimalCount, true);
    return Engine::Format(percentFormat, number);
}

}  // namespace Ext::Quelt3D::UI
