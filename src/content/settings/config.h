#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"

namespace Program::Model::Service::Content {

/// The numbers and texts that can be tuned without a new build, read from the configuration sheets as they are at the
/// moment of the call.
///
/// With `common` a read goes to the common sheet alone. Without it the store channel's sheet comes first, and a channel
/// row that lacks the wanted kind of value does not hide the common row.
class Config : public Core::ContentsSingleton<Config> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    /// Never a row, so it always gives the default.
    static constexpr int64_t NO_ID = -1;

    /// When nothing is found, `value` is the smallest int, NaN or empty.
    static bool TryGetInteger(int64_t id, int& value, bool common = true);
    static bool TryGetDouble(int64_t id, double& value, bool common = true);
    static bool TryGetString(int64_t id, std::string& value, bool common = true);

    static int GetInteger(int64_t id, int defaultValue, bool common = true);
    static double GetDouble(int64_t id, double defaultValue, bool common = true);
    static std::string GetString(int64_t id, const std::string& defaultValue, bool common = true);
    /// True for the integer 1 alone.
    static bool GetBoolean(int64_t id, bool defaultValue, bool common = true);

    /// The row `id` holds the count, and the rows after it the elements. `defaultValue` fills the gaps.
    static std::vector<int> GetIntegerArray(int64_t id, int defaultValue, bool common = true);
    static std::vector<double> GetDoubleArray(int64_t id, double defaultValue, bool common = true);
    static std::vector<std::string> GetStringArray(int64_t id, const std::string& defaultValue, bool common = true);
    static std::vector<bool> GetBooleanArray(int64_t id, bool defaultValue, bool common = true);
};

}  // namespace Program::Model::Service::Content
