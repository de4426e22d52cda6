#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ordered_map.h"

/// Country names by two-letter region code, and the order in which the codes are shown.
namespace Ext::Nation_ISO3166 {

using NameMap = Engine::OrderedMap<std::string, std::string>;

void Open();
void Close();
bool IsOpened();

/// Both are null while closed.
const NameMap* Map();
std::vector<std::string>* IsoCodeOrderList();

/// Takes a code in either case, and opens the tables when they are closed. Empty for an unknown code.
std::string GetName(std::string_view isoCode);
/// Takes a code in upper case only; -1 for an unknown one. Throws while closed.
int GetOrder(std::string_view isoCode);

}  // namespace Ext::Nation_ISO3166
