/*
 * Vets and looks up addresses among a run's targets without changing the map.
 */
#include "net/download/factory.h"

#include "core/storage/app_storage.h"

namespace ZARN::Multiplexer {

bool Factory::IsDownloadableUri(std::string_view uri) {
    return Program::Core::AppStorage::HasSceme(uri);
}

// A duplicate is reported before the scheme is looked at, so a listed address never gives
// InvalidScheme.
Factory::CheckResult Factory::Check(const std::string& uri) const {
    if (uri.empty()) return CheckResult::InvalidUri;
    if (map_.contains(uri)) return CheckResult::Duplicated;
    return IsDownloadableUri(uri) ? CheckResult::Ok : CheckResult::InvalidScheme;
}

Engine::Shared<Target> Factory::GetTarget(const std::string& uri) const {
    const auto entry = map_.find(uri);
    return entry != map_.end() ? entry->second : nullptr;
}

}  // namespace ZARN::Multiplexer
