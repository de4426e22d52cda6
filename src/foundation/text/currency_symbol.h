#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Ext {

/// The symbols shown for one currency, and the process-wide table of them.
class CurrencySymbol {
public:
    /// An empty symbol is replaced by the code.
    CurrencySymbol(const std::string& code, const std::string& symbol, const std::string& appleSym);

    const std::string& Code() const { return code_; }
    const std::string& Symbol() const { return symbol_; }
    const std::string& AppleSymbol() const { return appleSymbol_; }

    /// Null for an unknown code. Valid until the table next changes.
    static const CurrencySymbol* GetSymbol(const std::string& code);
    static std::vector<CurrencySymbol> Symbols();
    static int Count();

    /// Replaces the table by a CSV text: a header, then rows of code, symbol and Apple symbol. The first row of a code
    /// wins. A row that is too short throws and leaves the rows before it.
    static void Update(std::istream& csv);
    static void Update(std::span<const uint8_t> csvBin);
    static void Clear();

private:
    std::string code_, symbol_, appleSymbol_;
};

}  // namespace Ext
