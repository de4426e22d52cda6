/*
 * Converts between managed text and raw C strings by funnelling the variants into two functions:
 * ToManagedStringFromEncoding for reading and ToNativeStr for writing. The other overloads mostly
 * choose an encoding or measure the length. Native blocks come from new[] and belong to the
 * caller, who returns them through the matching release function.
 */
#include "foundation/text/native_string_converter.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/utf8.h"

namespace Ext::String::NativeStringConverter {

// Null gives no value, while a valid address with a zero or negative `len` gives an empty vector,
// so callers can tell the two apart.
std::optional<std::vector<uint8_t>> ToByte(const void* p, int len) {
    if (!p) return std::nullopt;

    const auto* bytes = static_cast<const uint8_t*>(p);
    return std::vector(bytes, bytes + std::max(len, 0));
}

// Hides the C function inside this namespace, so the unqualified calls below accept null.
int strlen(const char* p) {
    return p ? static_cast<int>(std::strlen(p)) : 0;
}

std::string ToManagedString(const char* p) {
    return ToManagedStringFromMBCS(p);
}

std::string ToManagedStringFromWide(const char16_t* p) {
    return p ? Engine::Utf8::FromUtf16(p) : std::string();
}

std::string ToManagedStringFromEncoding(const char* p, int len, Encoding encoding) {
    // The length is passed explicitly, so decoding does not stop at a zero byte inside the range.
    return p && len > 0 ? encoding.Decode(std::string_view(p, len)) : std::string();
}

std::string ToManagedStringFromUtf8(const char* p) {
    return ToManagedStringFromUtf8(p, strlen(p));
}

std::string ToManagedStringFromUtf8(const char* p, int len) {
    return ToManagedStringFromEncoding(p, len, Encoding::Utf8());
}

std::string ToManagedStringFromMBCS(const char* p) {
    return ToManagedStringFromEncoding(p, strlen(p), Encoding::Default());
}

std::string ToManagedStringFromMBCS(const char* p, int codePage) {
    return ToManagedStringFromMBCS(p, strlen(p), codePage);
}

std::string ToManagedStringFromMBCS(const char* p, int len, int codePage) {
    return ToManagedStringFromEncoding(p, len, Encoding::FromCodePage(codePage));
}

char* ToNativeStr(std::string_view managedString, int& len, Encoding encoding) {
    len = 0;
    if (managedString.empty()) return nullptr;

    const std::string bytes = encoding.Encode(managedString);
    // One more than the encoded bytes, so the copy takes in the zero that c_str() guarantees:
    // "abc" in ASCII gives 4.
    len = static_cast<int>(bytes.size()) + 1;
    char* block = new char[len];
    std::memcpy(block, bytes.c_str(), len);
    return block;
}

char* ToNativeAscii(std::string_view s, int& len) {
    return ToNativeStr(s, len, Encoding::Ascii());
}

char* ToNativeUtf8(std::string_view s, int& len) {
    return ToNativeStr(s, len, Encoding::Utf8());
}

char* ToNativeMBCS(std::string_view s, int& len) {
    return ToNativeStr(s, len, Encoding::Default());
}

char* ToNativeMBCS(std::string_view s, int& len, int codePage) {
    return ToNativeStr(s, len, Encoding::FromCodePage(codePage));
}

void FreeNativeStr(char* p) {
    delete[] p;
}

// Empty texts become null entries, and no null marks the end of the array. The caller must keep
// the count, since ReleaseNativeStringArray needs it to free each string before the array itself.
char** AllocNativeStringArray(std::span<const std::string> strings) {
    char** block = new char*[strings.size()];
    int len = 0;
    for (size_t i = 0; i < strings.size(); ++i) block[i] = ToNativeAscii(strings[i], len);
    return block;
}

void ReleaseNativeStringArray(char** pptr, int count) {
    for (int i = 0; pptr && i < count; ++i) FreeNativeStr(pptr[i]);
    delete[] pptr;
}

}  // namespace Ext::String::NativeStringConverter
