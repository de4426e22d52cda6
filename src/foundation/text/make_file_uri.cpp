#include "foundation/text/make_file_uri.h"

#include "platform/runtime/utf8.h"

namespace Ext::String::MakeFileUri {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";
/// The colon of a scheme or of a drive stands no further into a text than this.
constexpr size_t LAST_COLON_INDEX = 9;

}  // namespace

bool IsFileUri(std::string_view text) {
    return Engine::Utf8::EqualsIgnoreCase(text.substr(0, FILE_URI_START), FILE_SCHEME);
}

bool IsApkUri(std::string_view text) {
    return Engine::Utf8::EqualsIgnoreCase(text.substr(0, APK_URI_START), "jar:");
}

bool IsExistScheme(std::string_view text, int& next) {
    const size_t colon = text.find(Scheme);
    if (IsApkUri(text)) {
        next = APK_URI_START;
    } else {
        next = colon <= LAST_COLON_INDEX ? static_cast<int>(colon + Scheme.size()) : 0;
    }
    return next != 0;
}

bool IsUrl(std::string_view text) {
    int next = 0;
    return IsExistScheme(text, next);
}

bool IsExistWindowsDriver(std::string_view text, int& driverNameIdx, int& next) {
    driverNameIdx = next = 0;
    const size_t colon = text.find(WindowsScheme);
    if (colon == 0 || colon > LAST_COLON_INDEX) return false;

    const size_t behind = colon + WindowsScheme.size();
    if (behind == text.size() || text[behind] == '/') return false;

    driverNameIdx = static_cast<int>(text.rfind('/', colon) + 1);
    next = static_cast<int>(behind);
    return true;
}

std::string Rebuild(std::string_view text) {
    if (IsUrl(text)) return std::string(text);

    if (int drive = 0, next = 0; IsExistWindowsDriver(text, drive, next)) text.remove_prefix(drive);
    return std::string(FILE_SCHEME).append(text.starts_with('/') ? "" : "/").append(text);
}

std::string RebuildForWin32_fopen(std::string_view text) {
    return std::string(IsUrl(text) ? "" : FILE_SCHEME).append(text);
}

std::string ExtractPath(std::string_view uri, std::initializer_list<std::string_view> additional) {
    if (uri.empty()) return {};

    size_t start = 0;
    if (const size_t colon = uri.find(Scheme); colon != uri.npos) {
        start = colon + Scheme.size();
        const bool slashBeforeDrive =
            uri.substr(start).starts_with('/') && uri.find(WindowsScheme, start) <= LAST_COLON_INDEX;
        if (slashBeforeDrive) ++start;
    }

    std::string path(uri.substr(start));
    for (std::string_view part : additional) path += part;
    return path;
}

}  // namespace Ext::String::MakeFileUri
