/*
 * Cuts script lines at the first operator into a keyword and an optional value. The script
 * overload splits the text and hands the pieces to the list overload, which keeps those that
 * TryParseLine accepts.
 */
#include "foundation/text/simple_script_parser.h"

#include <algorithm>

#include "foundation/text/string_extension.h"

namespace Ext::String::SimpleScriptParser {

bool TryParseLine(std::string_view line, Data& data, std::string_view operatorKeyword, std::string_view trimChars) {
    // A line made only of trim characters finds no position, and the minimum then removes all of
    // it.
    line.remove_prefix(std::min(line.find_first_not_of(trimChars), line.size()));
    line = line.substr(0, line.find_last_not_of(trimChars) + 1);

    const size_t at = line.find(operatorKeyword);
    // Assigning the whole struct also clears a value left from an earlier line. By default " a =
    // b=c " gives the keyword "a " and the value " b=c".
    data = {std::string(line.substr(0, at))};
    if (at != line.npos) data.value = line.substr(at + operatorKeyword.size());
    return data.value.has_value();
}

std::vector<Data> Parse(std::span<const std::string> lines, std::string_view operatorKeyword,
                        std::string_view trimChars) {
    std::vector<Data> entries;
    entries.reserve(lines.size());
    for (const std::string& line : lines) {
        if (Data data; TryParseLine(line, data, operatorKeyword, trimChars)) entries.push_back(std::move(data));
    }
    return entries;
}

std::vector<Data> Parse(std::string_view script, std::string_view operatorKeyword, std::string_view trimChars,
                        std::string_view separators) {
    std::vector<std::string> lines = StringExtension::SplitAtAny(script, separators);
    std::erase(lines, "");
    return Parse(lines, operatorKeyword, trimChars);
}

}  // namespace Ext::String::SimpleScriptParser
