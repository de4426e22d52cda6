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
/// What libcurl must be given for `address`. A "file://" address holds its path as it stands, as the game writes it,
/// so every byte of the path but the unreserved ones and '/' is percent-encoded; other addresses are left as they are.
std::string ForTransfer(std::string_view address);
/// The unescaped pairs between "?" and "#".
std::map<std::string, std::string> Query(std::string_view address);

}  // namespace Engine::Address
