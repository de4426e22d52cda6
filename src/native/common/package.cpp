/*
 * Turns URIs and asset names into paths and views by text alone, without asking whether the file
 * exists. The URI readers and TextIn return views into the caller's memory, which must outlive
 * them.
 */
#include "native/common/package.h"

#include <algorithm>
#include <cctype>

namespace Native {
namespace {

// A uri shorter than the scheme gives a shorter prefix, which ranges::equal refuses by its length.
bool HasScheme(std::string_view uri, std::string_view lowerCaseScheme) {
    return std::ranges::equal(uri.substr(0, lowerCaseScheme.size()), lowerCaseScheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

}  // namespace

std::optional<std::filesystem::path> Package::Locate(std::string_view asset) const {
    // Normalizing comes first, so that "a/../b" becomes "b" and passes, while "a/../../b" becomes
    // "../b" and is refused by its first part.
    const auto name = std::filesystem::path(asset).lexically_normal();
    if (!folder_ || name.empty() || name.is_absolute() || *name.begin() == "..") return std::nullopt;
    return *folder_ / name;
}

std::optional<std::string_view> FilePathOf(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    if (!HasScheme(uri, scheme)) return std::nullopt;
    return uri.substr(scheme.size());
}

std::optional<std::string_view> AssetNameOf(std::string_view uri) {
    constexpr std::string_view marker = "!/assets/";
    const size_t at = uri.find(marker);
    if (!HasScheme(uri, "jar:") || at == std::string_view::npos) return std::nullopt;
    return uri.substr(at + marker.size());
}

std::string_view TextIn(const void* block, size_t size) {
    if (!block) return {};
    const std::string_view text(static_cast<const char*>(block), size);
    return text.substr(0, text.find('\0'));
}

}  // namespace Native
