#include "foundation/text/json_indent.h"

#include <algorithm>

namespace Ext::String::StringExtension {

std::string& AppendIndent(std::string& sb, int depth, int spacePerDepth) {
    return sb.append(static_cast<size_t>(std::max(depth, 0)) * std::max(spacePerDepth, 0), ' ');
}

std::string& AppendIndentText(std::string& sb, int depth, std::string_view text, int spacePerDepth) {
    return AppendIndent(sb, depth, spacePerDepth).append(text);
}

std::string& AppendOpenBrace(std::string& sb, int& depth, int spacePerDepth) {
    return AppendIndentText(sb, depth++, "{", spacePerDepth);
}

std::string& AppendOpenArray(std::string& sb, int& depth, int spacePerDepth) {
    return AppendIndentText(sb, depth++, "[", spacePerDepth);
}

std::string& AppendCloseBrace(std::string& sb, int& depth, int spacePerDepth) {
    return AppendIndentText(sb, --depth, "}", spacePerDepth);
}

std::string& AppendCloseArray(std::string& sb, int& depth, int spacePerDepth) {
    return AppendIndentText(sb, --depth, "]", spacePerDepth);
}

std::string FormatJson(std::string_view str, int spacePerDepth) {
    std::string text;
    int depth = 0;
    bool inString = false, escaped = false;
    const auto breakLine = [&] { AppendIndent(text += '\n', depth, spacePerDepth); };

    for (char c : str) {
        if (c == '"' && !escaped) inString = !inString;
        escaped = c == '\\' && !escaped;

        if (!inString && (c == '}' || c == ']')) {
            depth = std::max(depth - 1, 0);
            breakLine();
        }
        text += c;
        if (inString) continue;

        if (c == '{' || c == '[') ++depth;
        if (c == '{' || c == '[' || c == ',') breakLine();
        if (c == ':') text += ' ';
    }
    return text;
}

}  // namespace Ext::String::StringExtension
