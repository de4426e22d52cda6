#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "native/vrinaudio/sound.h"

namespace Vrin::Mixing {

// Each of these throws Failure for a source that cannot be played to its end.

std::unique_ptr<Decoder> OpenOgg(const void* bytes, int32_t size);
/// Reads the compressed file at once, so that playing it never waits for the disk.
std::unique_ptr<Decoder> OpenOggFile(const std::filesystem::path& path);
std::unique_ptr<Decoder> OpenCallbacks(const VRINAUDIO_STREAMING_DATAS* callbacks);

}  // namespace Vrin::Mixing
