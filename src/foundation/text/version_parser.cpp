/*
 * Splits a version at its dots into integers and answers for single positions out of that list, so
 * a position beyond the list reads as 0.
 */
#include "foundation/text/version_parser.h"

#include "platform/runtime/number_text.h"
#include "platform/runtime/utf8.h"

namespace Ext::String::VersionParser {

std::vector<int> Parse(std::string_view version) {
    std::vector<int> numbers;
    if (version.empty()) return numbers;

    for (const std::string& piece : Engine::Utf8::Split(version, ".")) {
        // A piece that fails to parse keeps its place, so later positions do not shift: "1.x.3"
        // gives 1, 0, 3.
        numbers.push_back(Engine::TryParseNumber<int>(piece).value_or(0));
    }
    return numbers;
}

int ParseAt(std::string_view version, int at) {
    const std::vector<int> numbers = Parse(version);
    return at >= 0 && at < std::ssize(numbers) ? numbers[at] : 0;
}

int ParseMajor(std::string_view version) {
    return ParseAt(version, 0);
}

int ParseMinor(std::string_view version) {
    return ParseAt(version, 1);
}

}  // namespace Ext::String::VersionParser
