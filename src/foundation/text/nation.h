#pragma once

#include <string>
#include <string_view>

#include "foundation/text/nation_iso3166.h"
#include "foundation/text/system_language.h"

/// The region tables with a last code, "UN", that stands for every unknown one; and the web codes of languages.
namespace Ext::Nation {

inline constexpr std::string_view CLASSNAME = "Nation";

struct QueltLanguage {
    std::string WebIsoCode;
    SystemLanguage Language = SystemLanguage::Unknown;
};

using LanguageMap = Engine::OrderedMap<SystemLanguage, QueltLanguage>;

using Nation_ISO3166::IsoCodeOrderList;
using Nation_ISO3166::IsOpened;
using Nation_ISO3166::Map;

void Open();
void Close();

/// Null while closed.
const LanguageMap* QueltLanguages();

std::string GetName(std::string_view isoCode);
/// The last position for an unknown code.
int GetOrder(std::string_view isoCode);

}  // namespace Ext::Nation
