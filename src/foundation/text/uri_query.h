#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/ordered_map.h"

/// Splits an address at its first '?' and reads the query's pairs. Keys and values lose one pair of enclosing double
/// quotes, and a repeated key keeps its last value.
namespace Ext::String::UriQuery {

using KeyValues = Engine::OrderedMap<std::string, std::string>;

struct ParseInfo {
    std::string headText;
    std::string queryText;
    KeyValues keyValues;
};

std::string ExtractHeadText(std::string_view uri);
/// Nothing without a '?'.
std::optional<std::string> ExtractQueryText(std::string_view uri);
KeyValues ExtractKeyValues(std::string_view uri);

/// Takes only the pieces with exactly one '=', and decodes nothing.
ParseInfo Parse(std::string_view uri);
void ParseQueryText(std::string_view queryText, KeyValues& getKeyValues);

/// Values may hold '='. Their percent escapes are decoded whatever `isEncoded` says; '+' stays.
ParseInfo Parse(std::string_view uri, bool isEncoded);
void ParseQueryText(std::string_view queryText, KeyValues& getKeyValues, bool isEncoded);

}  // namespace Ext::String::UriQuery
