/*
 * Reads tunable values by id and falls back to the caller's default. FindRow chooses between the
 * channel's row and the common one, the TryGet functions convert that row, and the plain getters
 * put the default in place of a miss. The array readers are built on the plain getters, so each
 * element goes through the same choice of sheet.
 */
#include "content/settings/config.h"

#include <cmath>
#include <limits>

#include "foundation/models/model.h"
#include "net/records/config_data.h"

namespace Program::Model::Service::Content {

using Domain::Asset::ChannelConfigData;
using Domain::Asset::GameConfigData;
using Rows = Domain::Asset::GameConfigAssetDataExt;

/// Holds nothing: every read goes to the registries.
class Config::_Singleton : public ISingleton {};

namespace {

// The smallest int marks a missing integer, so that number cannot itself be used as a setting.
bool HoldsInteger(const Rows::Row& row) {
    return Rows::ToInteger(row) != std::numeric_limits<int>::min();
}

// NaN marks a missing number and never equals itself, so it takes `isnan` rather than a
// comparison.
bool HoldsDouble(const Rows::Row& row) {
    return !std::isnan(Rows::ToDouble(row));
}

/// The channel's row if it is asked for and `holds` the wanted value; else the common row, which may be null.
Rows::Row FindRow(int64_t id, bool common, bool (*holds)(const Rows::Row&)) {
    Config::RequireOpen();

    if (!common) {
        Rows::Row row = MVC::Model<int64_t, ChannelConfigData>::Get(id);
        if (holds(row)) return row;
    }
    // This row is returned untested, which is why callers check it again after converting it.
    return MVC::Model<int64_t, GameConfigData>::Get(id);
}

template <class T, class Get>
std::vector<T> ReadArray(int64_t id, const T& defaultValue, bool common, Get get) {
    // With id 100 and a count of 3, the elements are rows 101, 102 and 103. A missing, zero or
    // negative count gives an empty vector. Without `common`, a channel can override a single
    // element, or just the count.
    const int count = Config::GetInteger(id, 0, common);

    std::vector<T> elements;
    for (int i = 0; i < count; ++i) elements.push_back(get(id + 1 + i, defaultValue, common));
    return elements;
}

}  // namespace

Engine::Shared<Core::ISingleton> Config::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

bool Config::TryGetInteger(int64_t id, int& value, bool common) {
    const Rows::Row row = FindRow(id, common, &HoldsInteger);
    value = Rows::ToInteger(row);
    return HoldsInteger(row);
}

bool Config::TryGetDouble(int64_t id, double& value, bool common) {
    const Rows::Row row = FindRow(id, common, &HoldsDouble);
    value = Rows::ToDouble(row);
    return HoldsDouble(row);
}

bool Config::TryGetString(int64_t id, std::string& value, bool common) {
    const Rows::Row row = FindRow(id, common, &Rows::HasString);
    value = Rows::ToText(row).value_or("");
    return Rows::HasString(row);
}

int Config::GetInteger(int64_t id, int defaultValue, bool common) {
    int value = 0;
    // A miss overwrites `value` with the marker for a missing integer, so presetting it to the
    // default would not work.
    return TryGetInteger(id, value, common) ? value : defaultValue;
}

double Config::GetDouble(int64_t id, double defaultValue, bool common) {
    double value = 0;
    return TryGetDouble(id, value, common) ? value : defaultValue;
}

std::string Config::GetString(int64_t id, const std::string& defaultValue, bool common) {
    std::string value;
    return TryGetString(id, value, common) ? value : defaultValue;
}

bool Config::GetBoolean(int64_t id, bool defaultValue, bool common) {
    // A row that holds 0 or 2 gives false even if the default is true; the default is only for a
    // row without an integer.
    const Rows::Row row = FindRow(id, common, &Rows::HasInteger);
    return Rows::HasInteger(row) ? Rows::ToBoolean(row) : defaultValue;
}

std::vector<int> Config::GetIntegerArray(int64_t id, int defaultValue, bool common) {
    return ReadArray(id, defaultValue, common, &GetInteger);
}

std::vector<double> Config::GetDoubleArray(int64_t id, double defaultValue, bool common) {
    return ReadArray(id, defaultValue, common, &GetDouble);
}

std::vector<std::string> Config::GetStringArray(int64_t id, const std::string& defaultValue, bool common) {
    return ReadArray(id, defaultValue, common, &GetString);
}

std::vector<bool> Config::GetBooleanArray(int64_t id, bool defaultValue, bool common) {
    return ReadArray(id, defaultValue, common, &GetBoolean);
}

}  // namespace Program::Model::Service::Content
