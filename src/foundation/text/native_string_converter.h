#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/encoding.h"

/// Text to and from the zero-terminated byte strings of C libraries. A null address reads as the empty text.
namespace Ext::String::NativeStringConverter {

std::optional<std::vector<uint8_t>> ToByte(const void* p, int len);
int strlen(const char* p);

std::string ToManagedString(const char* p);
std::string ToManagedStringFromWide(const char16_t* p);
std::string ToManagedStringFromEncoding(const char* p, int len, Encoding encoding);
std::string ToManagedStringFromUtf8(const char* p);
std::string ToManagedStringFromUtf8(const char* p, int len);
std::string ToManagedStringFromMBCS(const char* p);
std::string ToManagedStringFromMBCS(const char* p, int codePage);
std::string ToManagedStringFromMBCS(const char* p, int len, int codePage);

/// A block for FreeNativeStr, whose `len` counts the final zero; null with a `len` of 0 for the empty text.
[[nodiscard]] char* ToNativeStr(std::string_view managedString, int& len, Encoding encoding);
[[nodiscard]] char* ToNativeAscii(std::string_view s, int& len);
[[nodiscard]] char* ToNativeUtf8(std::string_view s, int& len);
[[nodiscard]] char* ToNativeMBCS(std::string_view s, int& len);
[[nodiscard]] char* ToNativeMBCS(std::string_view s, int& len, int codePage);
void FreeNativeStr(char* p);

/// One ASCII string for each text, for ReleaseNativeStringArray.
[[nodiscard]] char** AllocNativeStringArray(std::span<const std::string> strings);
void ReleaseNativeStringArray(char** pptr, int count);

}  // namespace Ext::String::NativeStringConverter
