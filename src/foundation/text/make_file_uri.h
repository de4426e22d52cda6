#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// Local paths to and from "file://" addresses. Nothing is percent-encoded or decoded.
namespace Ext::String::MakeFileUri {

inline constexpr int FILE_URI_START = 7;
inline constexpr int APK_URI_START = 4;
inline constexpr std::string_view Scheme = "://";
inline constexpr std::string_view WindowsScheme = ":/";

bool IsFileUri(std::string_view text);
bool IsApkUri(std::string_view text);
/// `next` is the position behind the scheme, or 0.
bool IsExistScheme(std::string_view text, int& next);
bool IsUrl(std::string_view text);
/// Finds a drive such as "D:/": where its name starts, and the position behind it. Both are 0 without one.
bool IsExistWindowsDriver(std::string_view text, int& driverNameIdx, int& next);

/// "data/x" and "/data/x" give "file:///data/x"; a text that has a scheme stays as it is.
std::string Rebuild(std::string_view text);
/// The same without adding the root slash.
std::string RebuildForWin32_fopen(std::string_view text);

/// The local path of an address or of a plain path, followed by the `additional` parts; empty for an empty text.
std::string ExtractPath(std::string_view uri, std::initializer_list<std::string_view> additional = {});

}  // namespace Ext::String::MakeFileUri
