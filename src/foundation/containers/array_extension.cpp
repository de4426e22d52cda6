#include "foundation/containers/array_extension.h"

#include <cmath>
#include <numeric>

#include "foundation/system/system_extension.h"

namespace Ext::Collection {

std::vector<int> ArrayExtension::ToIndexArrayAdvanced(int countMin, int countMax, int startIndex, int endIndex) {
    if (endIndex < startIndex || countMax < countMin || countMin < 0 || startIndex < 0) {
        throw Engine::ArgumentError(
            Engine::Format("GENERATE_UNIQUE_RANDOM_INDEXES_FAILED:INVALID_ARGS:C_MIN:{0}, C_MAX:{1}, S:{2}, E:{3}",
                           countMin, countMax, startIndex, endIndex));
    }

    const int range = endIndex - startIndex;
    if (range < countMax) {
        throw Engine::ArgumentError(Engine::Format(
            "GENERATE_UNIQUE_RANDOM_INDEXES_FAILED:CANT_GENERATE:RANDOM_RANGE:{0}, C_MIN:{1}, C_MAX:{2}, S:{3}, E:{4}",
            range, countMin, countMax, startIndex, endIndex));
    }

    // lrint takes halves to the even neighbour.
    const long count = std::lrint(SystemExtension::RandomValue() * (countMax - countMin) + countMin);
    if (count <= 0) return {};

    std::vector<int> indices(range);
    std::iota(indices.begin(), indices.end(), startIndex);
    Shuffle(indices);
    return Trim(indices, 0, static_cast<int>(count));
}

void ArrayExtension::RefuseSearch(bool arrayIsNull, const Search& search) {
    const std::string text = Engine::Format(
        "{0}_{1}! START:{2}, END:{3}, VALUE:{4}, TYPE:{5}", search.overNumbers ? "INDEXOF" : "INDEXOF(CLASS)",
        arrayIsNull ? "ARRAY_IS_NULL" : "INVALID_ARGS", search.startIdx, search.endIdx, search.value, search.type);

    if (arrayIsNull) throw Engine::NullError(text);
    throw Engine::ArgumentError(text);
}

std::string ArrayExtension::IntegerTypeText(int bits, bool isSigned) {
    if (bits == 8) return isSigned ? "SByte" : "Byte";
    return (isSigned ? "Int" : "UInt") + std::to_string(bits);
}

int ArrayExtension::Draw(int min, int max) {
    return SystemExtension::RandomRange(min, max);
}

void ArrayExtension::Reseed(int seed) {
    SystemExtension::RandomSeed(seed);
}

}  // namespace Ext::Collection
