#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"

/// The binding of the native downloader: a Factory collects Targets, and a Task downloads them as one run.
namespace ZARN::Multiplexer {

inline constexpr int MUX_VERSION = 2;

/// The text's bytes and a final zero; 0 for an empty text.
int GetNativeStringSize(std::string_view text);
/// Writes the bytes, and a zero into the buffer's last byte. False for an empty text or a buffer that is too small.
bool SetNativeString(char* buffer, int bufferSize, std::string_view text);
/// Nothing for no bytes. Malformed UTF-8 reads as U+FFFD.
std::optional<std::string> GetManagedString(const char* pointer, int size);

/// A zero-terminated copy of a text for the library.
class NativeText {
public:
    /// `kind` ("URI", "FILENAME" or "CAPATH") and the target's `index` go into the StateError of a failure.
    NativeText(const std::string& text, std::string_view kind, std::optional<int> index = {});

    const char* Data() const { return bytes_.data(); }
    int Size() const { return static_cast<int>(bytes_.size()); }
    /// The buffer's address.
    std::string ToString() const;

private:
    std::vector<char> bytes_;
};

/// Passes a native call's result on, or for an error throws a StateError that spells the call out.
template <class... Arguments>
int Require(int result, std::string_view method, const Arguments&... arguments) {
    if (result >= 0) return result;
    const std::string listed = Engine::Join(", ", std::vector{Engine::ToText(arguments)...});
    throw Engine::StateError(Engine::Format("MUX:ERROR:{0}, METHOD:zarn.{1}({2})", result, method, listed));
}

}  // namespace ZARN::Multiplexer
