/*
 * Measures, writes and reads the engine's encoded texts through NativeText. To pass a text on, a
 * caller asks for its size, allocates that much and then writes into it. What writing or reading
 * throws ends here as a log entry and a false or empty result.
 */
#include "audio/engine/native_string_translater.h"

#include "audio/engine/log.h"

namespace Vrin::NativeStringTranslater {
namespace {

std::string Address(const void* pointer) {
    return Engine::ToText(reinterpret_cast<uintptr_t>(pointer), "x16");
}

}  // namespace

int32_t GetNativeStringSize(std::string_view text, Encoding encoding) {
    // The extra one is the NUL: "abc" in UTF-8 takes 4. An empty text gets no NUL either, hence 0.
    return text.empty() ? 0 : static_cast<int32_t>(NativeText::Encode(text, encoding).size()) + 1;
}

bool SetNativeString(void* buffer, int32_t bufferSize, std::string_view text, Encoding encoding) {
    try {
        return NativeText::Write(buffer, bufferSize, text, encoding);
    } catch (const std::exception& exception) {
        VrinAudio::Log::Print(
            LogType::Error,
            "VRIN:SET_NTVSTR:EXCEPT:{0}, BUFFER:{1}, BUFFER_SIZE:{2}, MGDSTR:{3}, MGDSTR_SIZE:{4}, ENCODING:{5}",
            exception, Address(buffer), bufferSize, text, text.size(), encoding);
        return false;
    }
}

int32_t GetManagedStringSize(const void* pointer) {
    return NativeText::Length(pointer);
}

std::optional<std::string> GetManagedString(const void* pointer, int32_t size, Encoding encoding) {
    try {
        // Size 0 is answered before the pointer is looked at.
        return size == 0 ? std::nullopt : NativeText::Read(pointer, size, encoding);
    } catch (const std::exception& exception) {
        VrinAudio::Log::Print(LogType::Error, "VRIN:GET_MGDSTR:EXCEPT:{0}, NATIVE:{1}, NATIVE_SIZE:{2}, ENCODING:{3}",
                              exception, Address(pointer), size, encoding);
        return std::nullopt;
    }
}

}  // namespace Vrin::NativeStringTranslater
