/*
 * Moves text between C++ strings and the sized character buffers of the native library. NativeText
 * measures, allocates and fills its buffer in the constructor, and a failure at any of these
 * stages throws.
 */
#include "net/download/native_call.h"

#include <algorithm>

#include "platform/runtime/utf8.h"

using Engine::Format;

namespace ZARN::Multiplexer {

int GetNativeStringSize(std::string_view text) {
    return text.empty() ? 0 : static_cast<int>(text.size()) + 1;
}

bool SetNativeString(char* buffer, int bufferSize, std::string_view text) {
    if (!buffer || text.empty() || bufferSize < std::ssize(text)) return false;
    std::ranges::copy(text, buffer);
    buffer[bufferSize - 1] = '\0';
    return true;
}

std::optional<std::string> GetManagedString(const char* pointer, int size) {
    if (!pointer || size <= 0) return std::nullopt;
    return Engine::Utf8::Repair(std::string_view(pointer, size));
}

// For "abc" the size is 4: three bytes are copied and the zero goes to index 3. An empty text has
// size 0 and is refused, so a constructed object holds at least two bytes.
NativeText::NativeText(const std::string& text, std::string_view kind, std::optional<int> index) {
    const int size = GetNativeStringSize(text);
    const auto failure = [&](const std::string& what) {
        const std::string place = index ? Format(", INDEX:{0}", index) : "";
        return Engine::StateError(Format("MUX:ERROR:{0}{1}:{2}, {1}_SIZE:{3}{4}", what, kind, text, size, place));
    };

    if (size < 1) throw failure("INVALID_");
    try {
        bytes_.resize(size);
    } catch (const std::exception& exception) {
        // The StateError carries the original exception nested inside it.
        std::throw_with_nested(failure(Format("{0}_EXCEPT:{1}, ", kind, exception)));
    }
    if (!SetNativeString(bytes_.data(), size, text)) throw failure("INVALID_SETTING_");
}

std::string NativeText::ToString() const {
    return Engine::ToText(reinterpret_cast<std::uintptr_t>(Data()), "x16");
}

}  // namespace ZARN::Multiplexer
