#include "foundation/text/currency_symbol.h"

#include "foundation/io/csv.h"
#include "foundation/io/memory_stream.h"
#include "platform/runtime/error.h"
#include "platform/runtime/ordered_map.h"

namespace Ext {
namespace {

Engine::OrderedMap<std::string, CurrencySymbol>& Table() {
    static Engine::OrderedMap<std::string, CurrencySymbol> table;
    return table;
}

}  // namespace

CurrencySymbol::CurrencySymbol(const std::string& code, const std::string& symbol, const std::string& appleSym)
    : code_(code), symbol_(symbol.empty() ? code : symbol), appleSymbol_(appleSym.empty() ? code : appleSym) {}

const CurrencySymbol* CurrencySymbol::GetSymbol(const std::string& code) {
    return Engine::FindValue(Table(), code);
}

std::vector<CurrencySymbol> CurrencySymbol::Symbols() {
    std::vector<CurrencySymbol> symbols;
    for (const auto& [code, symbol] : Table()) symbols.push_back(symbol);
    return symbols;
}

int CurrencySymbol::Count() {
    return static_cast<int>(Table().size());
}

void CurrencySymbol::Update(std::istream& csv) {
    Clear();

    CsvText::CsvFileReader reader(csv);
    reader.ReadLine();  // The header.

    for (CsvText::CsvRow row; reader.ReadRow(row);) {
        if (row[0].empty() || GetSymbol(row[0])) continue;
        if (row.size() < 3) throw Engine::RangeError("CURRENCY:FIELD_OUT_OF_RANGE:" + row.LineText());
        Table().emplace(row[0], CurrencySymbol(row[0], row[1], row[2]));
    }
}

void CurrencySymbol::Update(std::span<const uint8_t> csvBin) {
    std::stringstream stream = SystemExtension::ToStream(csvBin);
    Update(stream);
}

void CurrencySymbol::Clear() {
    Table().clear();
}

}  // namespace Ext
