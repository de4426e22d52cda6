#pragma once

#include "audio/native_text.h"

/// Texts to and from the audio engine. A failure is logged, and gives false or none.
namespace Vrin::NativeStringTranslater {

using NativeText::Encoding;

/// The encoded bytes and their NUL; 0 for an empty text.
int32_t GetNativeStringSize(std::string_view text, Encoding encoding = Encoding::Utf8);
bool SetNativeString(void* buffer, int32_t bufferSize, std::string_view text, Encoding encoding = Encoding::Utf8);
int32_t GetManagedStringSize(const void* pointer);
/// None for null or size 0.
std::optional<std::string> GetManagedString(const void* pointer, int32_t size, Encoding encoding = Encoding::Utf8);

}  // namespace Vrin::NativeStringTranslater
