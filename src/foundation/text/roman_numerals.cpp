#include "foundation/text/roman_numerals.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Ext::RomanNumerals {
namespace {

/// How one decimal digit is written, with 1 for the letter of one unit, 5 for five and T for ten of them.
constexpr std::string_view DIGIT_SHAPES[] = {"", "1", "11", "111", "15", "5", "51", "511", "5111", "1T"};

/// `letters` holds the letters of one, five and ten units of the digit's place.
void AppendDigit(std::string& text, int digit, std::string_view letters) {
    for (const char shape : DIGIT_SHAPES[digit]) text += letters[shape == '1' ? 0 : shape == '5' ? 1 : 2];
}

constexpr int FIRST_BRACKETED = 4000;

template <class T>
[[noreturn]] void ThrowOutOfRange(const T& value) {
    throw Engine::RangeError(Engine::Format("ROMAN:OUT_OF_RANGE:{0}", value));
}

/// Below 4000, where every thousand is an M.
std::string PlainNumeral(int value) {
    std::string text(static_cast<size_t>(value / 1000), 'M');
    AppendDigit(text, value / 100 % 10, "CDM");
    AppendDigit(text, value / 10 % 10, "XLC");
    AppendDigit(text, value % 10, "IVX");
    return text;
}

int64_t ReadPlain(std::string_view text) {
    int64_t sum = 0;
    int largest = 0;
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        const int worth = ToInt(*letter);
        sum += worth < largest ? -worth : worth;
        largest = std::max(largest, worth);
    }
    return sum;
}

}  // namespace

std::string ToString(int value) {
    if (value < 0 || value >= FIRST_BRACKETED * 1000) ThrowOutOfRange(value);
    if (value < FIRST_BRACKETED) return PlainNumeral(value);
    return "(" + PlainNumeral(value / 1000) + ")" + PlainNumeral(value % 1000);
}

int ToInt(char value) {
    constexpr int WORTHS[] = {1, 5, 10, 50, 100, 500, 1000};
    const size_t index = std::string_view("IiVvXxLlCcDdMm").find(value);
    return index == std::string_view::npos ? 0 : WORTHS[index / 2];
}

int ToInt(std::string_view value) {
    if (value.empty()) ThrowOutOfRange(value);

    // Brackets may nest; each pair multiplies what it holds by a thousand.
    std::string_view rest = value;
    int64_t sum = 0, factor = 1;
    for (; rest.starts_with('('); factor *= 1000) {
        const size_t close = rest.rfind(')');
        if (close == rest.npos || factor > 1'000'000) ThrowOutOfRange(value);
        sum += factor * ReadPlain(rest.substr(close + 1));
        rest = rest.substr(1, close - 1);
    }

    sum += factor * ReadPlain(rest);
    if (!std::in_range<int>(sum)) ThrowOutOfRange(value);
    return static_cast<int>(sum);
}

}  // namespace Ext::RomanNumerals
