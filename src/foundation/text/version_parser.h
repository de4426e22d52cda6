#pragma once

#include <string_view>
#include <vector>

/// Reads dotted versions such as "0.1.0". A piece that is missing or no number is 0.
namespace Ext::String::VersionParser {

std::vector<int> Parse(std::string_view version);
int ParseAt(std::string_view version, int at);
int ParseMajor(std::string_view version);
int ParseMinor(std::string_view version);

}  // namespace Ext::String::VersionParser
