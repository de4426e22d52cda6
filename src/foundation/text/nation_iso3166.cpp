/*
 * Holds one optional set of region tables, copied from a constant list, and answers name and
 * position lookups from it. The tables pointer is the whole state: null means closed, and the
 * functions here test it or replace it. Open and Close both destroy the previous set, which
 * invalidates the pointers that Map and IsoCodeOrderList returned. The two lookups differ in
 * strictness: GetName opens the tables on demand and ignores case, while GetOrder insists on open
 * tables and an exact match.
 */
#include "foundation/text/nation_iso3166.h"

#include <algorithm>
#include <memory>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace Ext::Nation_ISO3166 {
namespace {

/// In display order. CB, SP and TA are not standard codes.
constexpr std::pair<std::string_view, std::string_view> REGIONS[] = {
    {"AE", "United Arab Emirates"},
    {"AL", "Albania"},
    {"AM", "Armenia"},
    {"AR", "Argentina"},
    {"AT", "Austria"},
    {"AU", "Australia"},
    {"AZ", "Azerbaijan"},
    {"BE", "Belgium"},
    {"BG", "Bulgaria"},
    {"BH", "Bahrain"},
    {"BN", "Brunei"},
    {"BO", "Bolivia"},
    {"BR", "Brazil"},
    {"BY", "Belarus"},
    {"BZ", "Belize"},
    {"CA", "Canada"},
    {"CB", "Caribbean"},
    {"CH", "Switzerland"},
    {"CL", "Chile"},
    {"CN", "China"},
    {"CO", "Colombia"},
    {"CR", "Costa Rica"},
    {"CZ", "Czech Republic"},
    {"DE", "Germany"},
    {"DK", "Denmark"},
    {"DO", "Dominican Republic"},
    {"DZ", "Algeria"},
    {"EC", "Ecuador"},
    {"EE", "Estonia"},
    {"EG", "Egypt"},
    {"ES", "Spain"},
    {"FI", "Finland"},
    {"FO", "Faroe Islands"},
    {"FR", "France"},
    {"GB", "United Kingdom"},
    {"GE", "Georgia"},
    {"GR", "Greece"},
    {"GT", "Guatemala"},
    {"HK", "Hong Kong SAR"},
    {"HN", "Honduras"},
    {"HR", "Croatia"},
    {"HU", "Hungary"},
    {"ID", "Indonesia"},
    {"IE", "Ireland"},
    {"IL", "Israel"},
    {"IN", "India"},
    {"IQ", "Iraq"},
    {"IR", "Iran"},
    {"IS", "Iceland"},
    {"IT", "Italy"},
    {"JM", "Jamaica"},
    {"JO", "Jordan"},
    {"JP", "Japan"},
    {"KE", "Kenya"},
    {"KG", "Kyrgyzstan"},
    {"KR", "South Korea"},
    {"KW", "Kuwait"},
    {"KZ", "Kazakhstan"},
    {"LB", "Lebanon"},
    {"LI", "Liechtenstein"},
    {"LT", "Lithuania"},
    {"LU", "Luxembourg"},
    {"LV", "Latvia"},
    {"LY", "Libya"},
    {"MA", "Morocco"},
    {"MC", "Monaco"},
    {"MK", "FYROM"},
    {"MN", "Mongolia"},
    {"MO", "Macao SAR"},
    {"MV", "Maldives"},
    {"MX", "Mexico"},
    {"MY", "Malaysia"},
    {"NI", "Nicaragua"},
    {"NL", "The Netherlands"},
    {"NO", "Norway"},
    {"NZ", "New Zealand"},
    {"OM", "Oman"},
    {"PA", "Panama"},
    {"PE", "Peru"},
    {"PH", "Philippines"},
    {"PK", "Pakistan"},
    {"PL", "Poland"},
    {"PR", "Puerto Rico"},
    {"PT", "Portugal"},
    {"PY", "Paraguay"},
    {"QA", "Qatar"},
    {"RO", "Romania"},
    {"RU", "Russia"},
    {"SA", "Saudi Arabia"},
    {"SE", "Sweden"},
    {"SG", "Singapore"},
    {"SI", "Slovenia"},
    {"SK", "Slovakia"},
    {"SP", "Serbia"},
    {"SV", "El Salvador"},
    {"SY", "Syria"},
    {"TA", "Russia"},
    {"TH", "Thailand"},
    {"TN", "Tunisia"},
    {"TR", "Turkey"},
    {"TT", "Trinidad and Tobago"},
    {"TW", "Taiwan"},
    {"UA", "Ukraine"},
    {"US", "United States"},
    {"UY", "Uruguay"},
    {"UZ", "Uzbekistan"},
    {"VE", "Venezuela"},
    {"VN", "Vietnam"},
    {"YE", "Yemen"},
    {"ZA", "South Africa"},
    {"ZW", "Zimbabwe"},
};

// The same codes held twice: `names` answers lookups by code, `order` keeps the sequence of
// REGIONS. Callers can change `order` through IsoCodeOrderList, so it may hold codes that have no
// name.
struct Tables {
    NameMap names;
    std::vector<std::string> order;
};

std::unique_ptr<Tables> tables;

}  // namespace

void Open() {
    // A new set replaces an open one, which also discards whatever callers had added to the order
    // list.
    tables = std::make_unique<Tables>();
    for (const auto& [code, name] : REGIONS) {
        // Both tables are filled in the same pass, so right after opening each code in the order
        // list has a name.
        tables->names.emplace(code, name);
        tables->order.emplace_back(code);
    }
}

void Close() {
    tables.reset();
}

bool IsOpened() {
    return tables != nullptr;
}

const NameMap* Map() {
    return tables ? &tables->names : nullptr;
}

// The list itself, not a copy: Nation::Open appends its extra code through this pointer, and
// GetOrder then finds it.
std::vector<std::string>* IsoCodeOrderList() {
    return tables ? &tables->order : nullptr;
}

std::string GetName(std::string_view isoCode) {
    // Opening from here loads only the regions listed above. Additions made by Nation::Open are
    // not part of it.
    if (!IsOpened()) Open();

    // The keys are upper case, so the code is raised first: "kr" finds "South Korea".
    const std::string* name = Engine::FindValue(tables->names, Engine::Utf8::ToUpper(isoCode));
    return name ? *name : std::string();
}

int GetOrder(std::string_view isoCode) {
    if (!IsOpened()) throw Engine::StateError("NATION:NOT_OPENED");

    // A linear search that compares exactly, so "AE" gives 0 and "KR" gives 55, but "kr" gives -1.
    // The position counts entries of the current list, including those added after opening.
    const auto found = std::ranges::find(tables->order, isoCode);
    return found == tables->order.end() ? -1 : static_cast<int>(found - tables->order.begin());
}

}  // namespace Ext::Nation_ISO3166
