#include "platform/runtime/enum_names.h"

#include <algorithm>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

namespace Engine::Detail {
namespace {

/// The arguments of a signature that ends "[Members = <A::B, (A)1>]". Their scopes may hold brackets and commas.
std::vector<std::string_view> TemplateArguments(std::string_view signature) {
    constexpr std::string_view OPENING = "= <";
    std::vector<std::string_view> arguments;
    if (signature.empty()) return arguments;

    size_t start = signature.find(OPENING) + OPENING.size();
    int depth = 0;
    for (size_t i = start; i < signature.size() && depth >= 0; ++i) {
        const char c = signature[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth < 0 || (depth == 0 && c == ',')) {
            arguments.push_back(signature.substr(start, i - start));
            start = i + 1;
        }
    }
    return arguments;
}

/// The member that an argument names; empty for the spelling of a bare number, "(A)1".
std::string_view MemberName(std::string_view argument) {
    const std::string_view last = argument.substr(argument.find_last_of(": )") + 1);
    return TryParseNumber<int64_t>(last) ? std::string_view() : last;
}

}  // namespace

EnumTable::EnumTable(std::string_view signature, std::span<const int64_t> candidates) {
    const std::vector<std::string_view> arguments = TemplateArguments(signature);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::string_view name = MemberName(arguments.at(i));
        if (name.empty()) continue;
        values_.push_back(candidates[i]);
        names_.push_back(name);
    }
}

bool EnumTable::Contains(int64_t value) const {
    return std::ranges::find(values_, value) != values_.end();
}

std::string EnumTable::NameOf(int64_t value) const {
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? std::to_string(value) : std::string(names_[found - values_.begin()]);
}

std::optional<int64_t> EnumTable::Find(std::string_view text, bool ignoreCase) const {
    text = Utf8::Trim(text);
    for (size_t i = 0; i < names_.size(); ++i) {
        if (ignoreCase ? Utf8::EqualsIgnoreCase(names_[i], text) : names_[i] == text) return values_[i];
    }

    const std::optional<int64_t> number = TryParseNumber<int64_t>(text);
    return number && Contains(*number) ? number : std::nullopt;
}

void ThrowUnknownEnumName(const std::type_info& type, std::string_view text) {
    throw ArgumentError(Format("ENUM:UNKNOWN_NAME:{0}, TYPE:{1}", text, FullClassName(type)));
}

}  // namespace Engine::Detail
