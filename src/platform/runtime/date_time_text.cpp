#include <algorithm>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

namespace Engine {
namespace {

constexpr size_t FRACTION_DIGITS = 7;
constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view MONTH_NAMES[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

/// A run of one field letter, or literal text.
struct Token {
    char field = 0;
    std::string_view text;
};

std::vector<Token> Tokenise(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char c = pattern.front();
        size_t length = 1;
        if (std::string_view("yMdHhmsft").find(c) != pattern.npos) {
            length = std::min(pattern.find_first_not_of(c), pattern.size());
            tokens.push_back({c, pattern.substr(0, length)});
        } else if (c == '\'' || c == '\\') {
            tokens.push_back({0, pattern.substr(1, c == '\\' ? 1 : pattern.find(c, 1) - 1)});
            length = tokens.back().text.size() + (c == '\\' ? 1 : 2);
        } else {
            tokens.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string WriteToken(DateTime time, Token token) {
    const size_t count = token.text.size();
    const auto number = [count](int value) { return NumberText(value, std::string(count, '0')); };
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };

    switch (token.field) {
        case 'y': return number(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return count <= 2 ? number(time.Month()) : name(MONTH_NAMES[time.Month() - 1]);
        case 'd': return count <= 2 ? number(time.Day()) : name(EnumName(time.GetDayOfWeek()));
        case 'H': return number(time.Hour());
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        case 'f': return NumberText(time.Ticks() % TimeSpan::TICKS_PER_SECOND, "D7").substr(0, count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(token.text);
    }
}

/// The fields that a text has given so far.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ticks = 0;

    /// Takes what `token` stands for off the front of `text`.
    bool Read(Token token, std::string_view& text) {
        const size_t count = token.text.size();
        if (!token.field) {
            if (!text.starts_with(token.text)) return false;
            text.remove_prefix(count);
            return true;
        }

        const std::string_view widest = text.substr(0, token.field == 'f' ? count : std::max<size_t>(count, 2));
        std::string digits(widest.substr(0, widest.find_first_not_of(DIGITS)));
        if (digits.size() < count) return false;
        text.remove_prefix(digits.size());

        if (token.field == 'f') digits.resize(FRACTION_DIGITS, '0');
        const std::optional<int> value = TryParseNumber<int>(digits);
        return value && Store(token, *value);
    }

    bool Store(Token token, int value) {
        switch (token.field) {
            case 'y': year = token.text.size() > 2 ? value : value + (value < 50 ? 2000 : 1900); return true;
            case 'M': month = value; return true;
            case 'd': day = value; return true;
            case 'H':
            case 'h': hour = value; return true;
            case 'm': minute = value; return true;
            case 's': second = value; return true;
            case 'f': ticks = value; return true;
            default: return false;
        }
    }
};

}  // namespace

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Fields read;
    for (const Token& token : Tokenise(pattern)) {
        if (!read.Read(token, text)) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;

    try {
        return DateTime(read.year, read.month, read.day, read.hour, read.minute, read.second).AddTicks(read.ticks);
    } catch (const Error&) {
        return std::nullopt;
    }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    if (const std::optional<DateTime> time = TryParseExact(text, pattern)) return *time;
    throw ArgumentError(Format("DATE_TIME:BAD_TEXT:{0}, PATTERN:{1}", text, pattern));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const bool utc = text.ends_with('Z');
    if (utc) text.remove_suffix(1);

    std::string pattern = "yyyy-MM-dd";
    if (text.size() > pattern.size()) pattern += text[pattern.size()] == 'T' ? "THH:mm:ss" : " HH:mm:ss";
    if (text.size() > pattern.size() + 1) pattern += "." + std::string(text.size() - pattern.size() - 1, 'f');

    const std::optional<DateTime> time = TryParseExact(text, pattern);
    return time && utc ? time->WithKind(DateTimeKind::Utc) : time;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokenise(pattern)) text += WriteToken(*this, token);
    return text;
}

std::string DateTime::ToShortDateString() const {
    return ToString("MM/dd/yyyy");
}

}  // namespace Engine
