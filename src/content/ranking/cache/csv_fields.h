#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/io/csv.h"
#include "foundation/time/time_extension.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

// A line's layout is written once, as a function that hands its fields in order to either of these two.
// Enumerations are numbers, times are milliseconds, and what is absent is an empty field.

class CsvFieldWriter {
public:
    template <class... Fields>
    void operator()(const Fields&... fields) {
        (row.push_back(Text(fields)), ...);
    }

    /// A flag as "1" or "0", where a plain one is "True" or "False".
    void Digit(bool flag) { row.emplace_back(flag ? "1" : "0"); }
    void Blank(int count) { row.resize(row.size() + count); }

    CsvText::CsvRow row;

private:
    template <class T>
    static std::string Text(const T& value) {
        if constexpr (requires { value.has_value(); }) {
            return value ? Text(*value) : "";
        } else if constexpr (std::same_as<T, Engine::DateTime>) {
            return Text(Ext::TimeExtension::DateTimeToUnixTimeMs(value));
        } else if constexpr (std::is_enum_v<T>) {
            return Text(static_cast<int>(value));
        } else {
            return Engine::ToText(value);
        }
    }
};

/// Throws when the row is too short, and for a field that does not parse, unless it is optional.
class CsvFieldReader {
public:
    explicit CsvFieldReader(const CsvText::CsvRow& row) : row_(row) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Read(fields), ...);
    }

    void Digit(bool& flag) { flag = Next() == "1"; }
    void Blank(int count) { position_ += count; }

private:
    const std::string& Next() { return row_.at(position_++); }

    template <class T>
    void Read(std::optional<T>& field) {
        field = TryParse<T>(Next());
    }

    template <class T>
    void Read(T& field) {
        field = TryParse<T>(Next()).value();
    }

    template <class T>
    static std::optional<T> TryParse(const std::string& text) {
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (std::same_as<T, bool>) {
            return Engine::TryParseBool(text);
        } else if constexpr (std::same_as<T, Engine::DateTime>) {
            return Ext::TimeExtension::MsToDateTime(Engine::ParseNumber<int64_t>(text));
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = Engine::TryParseNumber<int>(text);
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            return Engine::TryParseNumber<T>(text);
        }
    }

    const CsvText::CsvRow& row_;
    size_t position_ = 0;
};

}  // namespace Program::Model::Service::Content
