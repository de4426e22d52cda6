#include "net/download/factory.h"

#include "platform/runtime/utf8.h"

namespace ZARN::Multiplexer {

bool Factory::IsDownloadableUri(std::string_view uri) {
    if (uri.size() <= Scheme.size()) return false;
    if (!Engine::Utf8::EqualsIgnoreCase(uri.substr(0, HttpLower.size()), HttpLower)) return false;

    uri.remove_prefix(HttpLower.size());
    if (uri[0] == 's' || uri[0] == 'S') uri.remove_prefix(1);
    return uri.starts_with(SchemeSymbol);
}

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
