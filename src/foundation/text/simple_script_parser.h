#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Reads lines of a keyword, an operator and a value. Only the ends of a line are trimmed.
namespace Ext::String::SimpleScriptParser {

inline constexpr std::string_view DEFAULT_TRIM_CHARS = " ";
inline constexpr std::string_view DEFAULT_SEPARATORS = "\n";

struct Data {
    std::string keyword;
    std::optional<std::string> value;
};

/// False for a line without the operator, which is then all keyword.
bool TryParseLine(std::string_view line, Data& data, std::string_view operatorKeyword = "=",
                  std::string_view trimChars = DEFAULT_TRIM_CHARS);

/// The lines that have the operator. Unlike a single line, they are trimmed only when `trimChars` are given.
std::vector<Data> Parse(std::span<const std::string> lines, std::string_view operatorKeyword = "=",
                        std::string_view trimChars = {});
std::vector<Data> Parse(std::string_view script, std::string_view operatorKeyword = "=",
                        std::string_view trimChars = {}, std::string_view separators = DEFAULT_SEPARATORS);

}  // namespace Ext::String::SimpleScriptParser
