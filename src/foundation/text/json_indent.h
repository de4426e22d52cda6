#pragma once

#include <string>
#include <string_view>

/// Layout for JSON that is built by hand or shown in a warning. A depth below zero indents nothing.
namespace Ext::String::StringExtension {

std::string& AppendIndent(std::string& sb, int depth, int spacePerDepth = 4);
std::string& AppendIndentText(std::string& sb, int depth, std::string_view text, int spacePerDepth = 4);

/// Each writes its bracket at the outer depth, and leaves `depth` at that of what follows.
std::string& AppendOpenBrace(std::string& sb, int& depth, int spacePerDepth = 4);
std::string& AppendOpenArray(std::string& sb, int& depth, int spacePerDepth = 4);
std::string& AppendCloseBrace(std::string& sb, int& depth, int spacePerDepth = 4);
std::string& AppendCloseArray(std::string& sb, int& depth, int spacePerDepth = 4);

/// Adds line breaks and indents and keeps every character, so the text need not be valid JSON.
std::string FormatJson(std::string_view str, int spacePerDepth = 4);

}  // namespace Ext::String::StringExtension
