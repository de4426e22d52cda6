#pragma once

#include <string>
#include <string_view>

#include "net/download/target.h"
#include "platform/runtime/ordered_map.h"

namespace ZARN::Multiplexer {

/// The targets of the next run: one for each distinct address, in the order they came.
class Factory {
public:
    enum class CheckResult { Ok, InvalidUri, InvalidScheme, Duplicated };
    using Map = Engine::OrderedMap<std::string, Engine::Shared<Target>>;

    static constexpr std::string_view Scheme = "https://", SchemeSymbol = "://", HttpLower = "http", HttpUpper = "HTTP";

    /// An http or https address, in any mix of cases, that is longer than Scheme.
    static bool IsDownloadableUri(std::string_view uri);

    CheckResult Check(const std::string& uri) const;
    /// Replaces a target of the same address.
    void AddTarget(const Engine::Shared<Target>& target) { map_[target->Uri()] = target; }
    /// Null when there is none.
    Engine::Shared<Target> GetTarget(const std::string& uri) const;
    bool RemoveTarget(const std::string& uri) { return map_.erase(uri) > 0; }
    void ClearAllTargets() { map_.clear(); }

    int Count() const { return static_cast<int>(map_.size()); }
    const Map& Pairs() const { return map_; }

private:
    Map map_;
};

}  // namespace ZARN::Multiplexer
