#pragma once

#include <map>
#include <string>
#include <string_view>

/// The little that the platform itself needs to know about web addresses.
namespace Engine::Address {

/// In lower case; empty when there is none.
std::string Scheme(std::string_view address);
/// Percent-encodes all but the unreserved characters.
std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);
/// The unescaped pairs between "?" and "#".
std::map<std::string, std::string> Query(std::string_view address);

}  // namespace Engine::Address
