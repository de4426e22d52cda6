/*
 * Writes numbers as text in a given style and reads them back. Integers and reals are both reduced
 * to a Decimal, a string of digits with the position of its point, and rounding and layout work on
 * that alone. WriteDecimal sends general styles to WriteGeneral and turns the other letters into
 * pictures, which share WriteWithPicture with custom ones. Integers in plain decimal or
 * hexadecimal skip this path. Reading goes through ReadWhole, which accepts a text only if the
 * number fills it.
 */
#include "platform/runtime/number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

/// A number as decimal digits, so that rounding sees the digits that a reader sees and not the binary fraction.
struct Decimal {
    bool negative = false;
    std::string digits;  ///< Without leading zeros; empty for zero.
    // 1234.5 is "12345" with point 4; 0.05 is "5" with point -1.
    int point = 0;       ///< How many digits stand before the point; may lie outside them.

    // Places outside the stored digits read as 0, so neither very large nor very small numbers
    // need padding.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    std::string Digits(int from, int to) const {
        std::string text;
        for (int i = from; i < to; ++i) text += DigitAt(i);
        return text;
    }

    std::string Whole() const { return digits.empty() ? "" : Digits(0, point); }
    std::string Fraction(int places) const { return Digits(point, point + places); }

    // Rounds the magnitude, so halves go away from zero. A result of zero leaves `digits` empty,
    // which callers test for.
    void Round(int places) {
        const int kept = point + places;
        const bool up = DigitAt(kept) >= '5';
        digits = Digits(0, std::min<int>(kept, digits.size()));
        if (!up) return;

        // Trailing nines would carry, so they are dropped and the digit before them goes up;
        // DigitAt supplies the zeros. 199.6 to no places: "199" becomes "1", then "2", and with
        // point 3 reads as 200. If only nines were kept, a new leading 1 moves the point: 9.96 to
        // one place becomes "1" with point 2, which is 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
};

/// One section of a picture such as "#,##0.0# km".
class Picture {
public:
    // Compiles the text into marks that Write replays in order, counting places on the way. A
    // quoted run is literal up to its closing quote or the end of the text.
    explicit Picture(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '0' || c == '#') {
                AddPlace(c == '0');
            } else if (c == '.') {
                if (!std::exchange(hasPoint_, true)) marks_.push_back({Mark::Point});
            } else if (c == ',') {
                // A comma is never written as it stands: after a whole place and before the point
                // it turns on grouping, and elsewhere it is dropped.
                grouped_ |= wholePlaces_ > 0 && !hasPoint_;
            } else if (c == '\'' || c == '"') {
                for (++i; i < text.size() && text[i] != c; ++i) marks_.push_back({Mark::Literal, text[i]});
            } else if (c == '\\' && i + 1 < text.size()) {
                marks_.push_back({Mark::Literal, text[++i]});
            } else {
                if (c == '%') scale_ += 2;
                marks_.push_back({Mark::Literal, c});
            }
        }
    }

    // Scaling has to precede rounding: 0.256 in "0%" first becomes 25.6 and then 26.
    Decimal Rounded(Decimal number) const {
        number.point += scale_;
        number.Round(fractionPlaces_);
        return number;
    }

    /// Writes a rounded number without its sign.
    std::string Write(const Decimal& number) const {
        std::string whole = number.Whole();
        whole.insert(0, std::max<int>(0, leastWhole_ - std::ssize(whole)), '0');
        std::string fraction = number.Fraction(fractionPlaces_);
        // Cuts trailing zeros, but not below the places that are required: in "0.0#", 2.5 keeps
        // "5" and 2 keeps "0".
        fraction.resize(std::max<size_t>(leastFraction_, fraction.find_last_not_of('0') + 1));

        std::string text;
        int wholeLeft = std::ssize(whole);
        int placesLeft = wholePlaces_;
        size_t fractionDone = 0;
        // Writes digits until `left` remain, with a comma wherever a multiple of three is still to
        // come. The first place therefore also takes the digits that exceed the picture: 1234567
        // in "#,##0" writes "1,234," there and one digit at each later place.
        const auto writeWholeDownTo = [&](int left) {
            while (wholeLeft > left) {
                text += whole[whole.size() - wholeLeft--];
                if (grouped_ && wholeLeft > 0 && wholeLeft % 3 == 0) text += ',';
            }
        };

        for (const Mark& mark : marks_) {
            switch (mark.kind) {
                case Mark::Literal: text += mark.literal; break;
                case Mark::Whole: writeWholeDownTo(--placesLeft); break;
                case Mark::Point:
                    // Writes digits that no place has taken, as when ".0" has no whole places and
                    // 12.5 must still give "12.5".
                    writeWholeDownTo(0);
                    if (!fraction.empty()) text += '.';
                    break;
                case Mark::Fraction:
                    if (fractionDone < fraction.size()) text += fraction[fractionDone++];
                    break;
            }
        }
        return text;
    }

private:
    struct Mark {
        enum Kind { Literal, Whole, Point, Fraction } kind;
        char literal = 0;
    };

    void AddPlace(bool always) {
        marks_.push_back({hasPoint_ ? Mark::Fraction : Mark::Whole});
        if (hasPoint_) {
            ++fractionPlaces_;
            if (always) leastFraction_ = fractionPlaces_;
        } else {
            ++wholePlaces_;
            // Every place from the first '0' on is required, even a '#': "0##" pads to three
            // digits, "#,##0" to one.
            if (always || leastWhole_ > 0) ++leastWhole_;
        }
    }

    std::vector<Mark> marks_;
    int wholePlaces_ = 0, leastWhole_ = 0;
    int fractionPlaces_ = 0, leastFraction_ = 0;
    int scale_ = 0;
    bool hasPoint_ = false, grouped_ = false;
};

// The sections are for positive, negative and zero numbers, and missing ones become empty. A
// negative section replaces the minus sign: -2.5 in "0.0;(0.0)" gives "(2.5)".
std::string WriteWithPicture(const Decimal& number, std::string_view style) {
    std::vector<std::string> sections = Utf8::Split(style, ";");
    sections.resize(3);

    const bool ownsSign = number.negative && !sections[1].empty();
    const Picture picture(sections[ownsSign ? 1 : 0]);
    const Decimal rounded = picture.Rounded(number);

    // Tested after rounding, so -0.001 in "0.00" uses the zero section, or else the first, and
    // shows no minus sign.
    if (rounded.digits.empty()) return Picture(sections[sections[2].empty() ? 0 : 2]).Write({});
    return (number.negative && !ownsSign ? "-" : "") + picture.Write(rounded);
}

/// A style of one letter and an optional count, such as "F3".
struct LetterStyle {
    char letter = 'G';  ///< Upper case.
    std::optional<int> count;
};

// Empty when the style is to be read as a picture. A letter alone or with up to two digits counts
// as a letter style, so an unsupported one such as "Q" ends in an error and not in literal text.
std::optional<LetterStyle> ReadLetterStyle(std::string_view style) {
    if (style.empty()) return LetterStyle{};
    if (!std::isalpha(static_cast<unsigned char>(style[0])) || style.size() > 3) return std::nullopt;
    if (style.find_first_not_of("0123456789", 1) != style.npos) return std::nullopt;
    return LetterStyle{static_cast<char>(std::toupper(style[0])), TryParseNumber<int>(style.substr(1))};
}

std::string WriteGeneral(Decimal number, std::optional<int> precision) {
    if (number.digits.empty()) return "0";
    // The precision counts significant digits, so the places may be negative: 1234.5 with
    // precision 2 rounds to -2 places and ends as "1.2E+03". An absent or zero precision rounds
    // nothing.
    if (precision > 0) number.Round(*precision - number.point);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);

    const int exponent = number.point - 1;
    // Without a precision, 0.0001 is written plainly, 0.00001 as "1E-05" and 1e15 as "1E+15".
    const bool scientific = exponent < -4 || exponent >= (precision > 0 ? *precision : 15);
    if (scientific) number.point = 1;

    std::string text = number.negative ? "-" : "";
    text += number.point > 0 ? number.Whole() : "0";
    const int places = std::ssize(number.digits) - number.point;
    if (places > 0) text += "." + number.Fraction(places);
    return scientific ? text + fmt::format("E{:+03}", exponent) : text;
}

std::string WriteDecimal(const Decimal& number, std::string_view style) {
    const std::optional<LetterStyle> standard = ReadLetterStyle(style);
    if (!standard) return WriteWithPicture(number, style);

    const std::string places = "." + std::string(standard->count.value_or(2), '0');
    switch (standard->letter) {
        case 'G':
        case 'R': return WriteGeneral(number, standard->count);
        case 'F': return WriteWithPicture(number, "0" + places);
        case 'N': return WriteWithPicture(number, "#,0" + places);
        case 'P': return WriteWithPicture(number, "#,0" + places + "%");
        default: throw ArgumentError("FORMAT:BAD_NUMBER_STYLE:" + std::string(style));
    }
}

// Takes the shortest digits that read back as the same value, so 1.005 in "F2" rounds up to "1.01"
// although the binary value lies slightly below. 1234.5 arrives as "1.2345e+03" and becomes
// "12345" with point 4.
template <class Real>
std::string WriteReal(Real value, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero loses its sign here.
    if (value == 0) return WriteDecimal({}, style);

    // A double needs at most 17 digits, a point and an exponent such as "e-308", 23 characters in
    // all.
    char buffer[32];
    const std::string_view shortest(
        buffer, std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr);
    const size_t e = shortest.find('e');
    const int exponent = ParseNumber<int>(shortest.substr(e + 1));
    return WriteDecimal({value < 0, Utf8::Replace(shortest.substr(0, e), ".", ""), exponent + 1}, style);
}

template <class T, class... Base>
bool ReadWhole(std::string_view text, T& value, Base... base) {
    text = Utf8::Trim(text);
    // from_chars rejects a leading plus, so one is removed; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // "12km" fails here although `value` already holds 12, so callers must go by the result.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Sign and magnitude come apart so that the lowest int64_t, whose magnitude does not fit that
// type, can be written. `bytes` is the integer's size and must be 1 to 8, or the shift for
// hexadecimal is undefined.
std::string Detail::IntegerText(bool negative, uint64_t magnitude, int bytes, std::string_view style) {
    const std::optional<LetterStyle> standard = ReadLetterStyle(style);
    const char letter = standard ? standard->letter : '\0';
    const int width = standard ? standard->count.value_or(1) : 1;

    if (letter == 'D' || (letter == 'G' && !standard->count)) {
        return fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, width);
    }
    if (letter == 'X') {
        // Gives the two's complement at the integer's own size: -1 in one byte is "ff", not
        // sixteen digits.
        const uint64_t bits = (negative ? 0 - magnitude : magnitude) & (~uint64_t{0} >> (64 - 8 * bytes));
        const std::string hex = fmt::format("{:0{}x}", bits, width);
        return style[0] == 'X' ? Utf8::ToUpper(hex) : hex;
    }

    // Zero must have no digits, as Decimal requires.
    const std::string digits = magnitude == 0 ? "" : std::to_string(magnitude);
    return WriteDecimal({negative, digits, static_cast<int>(digits.size())}, style);
}

std::string Detail::RealText(float value, std::string_view style) {
    return WriteReal(value, style);
}

std::string Detail::RealText(double value, std::string_view style) {
    return WriteReal(value, style);
}

bool Detail::ReadNumber(std::string_view text, int64_t& value) {
    return ReadWhole(text, value);
}

bool Detail::ReadNumber(std::string_view text, uint64_t& value) {
    return ReadWhole(text, value);
}

bool Detail::ReadNumber(std::string_view text, float& value) {
    return ReadWhole(text, value);
}

bool Detail::ReadNumber(std::string_view text, double& value) {
    return ReadWhole(text, value);
}

void Detail::ThrowNotANumber(std::string_view text) {
    throw ArgumentError("FORMAT:NOT_A_NUMBER:" + std::string(text));
}

// Takes bare digits only: "1F" gives 31, while "0x1F" stops at the x and fails.
std::optional<uint64_t> TryParseHex(std::string_view text) {
    uint64_t value = 0;
    return ReadWhole(text, value, 16) ? std::optional(value) : std::nullopt;
}

std::optional<bool> TryParseBool(std::string_view text) {
    if (Utf8::EqualsIgnoreCase(Utf8::Trim(text), "true")) return true;
    if (Utf8::EqualsIgnoreCase(Utf8::Trim(text), "false")) return false;
    return std::nullopt;
}

}  // namespace Engine
