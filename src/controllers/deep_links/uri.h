#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/uri_query.h"

namespace Web {

/// An absolute address, "scheme://host/path?query#fragment", in its parts. Nothing is decoded.
struct Uri {
    std::string text;          ///< As it was given.
    std::string scheme, host;  ///< In lower case.
    std::string path;          ///< With its leading slash.
    std::string query;         ///< Without its question mark.

    /// None for a text without a scheme, or with a control character.
    static std::optional<Uri> Parse(std::string_view text);

    /// Whether two pairs of the query have the same name.
    bool RepeatsParameter() const;
};

namespace UriHelper {

/// The path between its slashes; nothing for an empty path.
std::vector<std::string> GetLocalPaths(const Uri& uri);

/// None for an empty query. A pair splits at its first '=', and a repeated name keeps its last value.
std::optional<Ext::String::UriQuery::KeyValues> GetQueryDictionary(const Uri& uri);

}  // namespace UriHelper

}  // namespace Web
