/*
 * Resolves a path type and name to a filename through one shared folder table and hands it to
 * VrinAudio; Open must run first.
 */
#include "audio/players/sound_fx.h"

namespace Vrin::Wrapper {

void SoundFx::Open(std::optional<std::vector<BasePaths::Element>> basePaths) {
    // Closing first means a missing list throws with the previous table already dropped, leaving
    // the class closed.
    Close();
    if (!basePaths) throw Engine::ArgumentError("SOUNDFX:FOLDER_PATH_IS_NULL");
    basePaths_.emplace(std::move(basePaths));
}

int32_t SoundFx::Play(int32_t pathType, std::string_view name, float vol, float offset) {
    if (!basePaths_) return INVALID_ID;
    return VrinAudio::PlayOneshotStreaming(basePaths_->ToFilename(pathType, name), vol, 0, offset, 0);
}

Engine::Shared<VrinAudio> SoundFx::Optimize(int32_t pathType, std::string_view name, bool streaming,
                                            float streamingLength) {
    if (!basePaths_) return {};
    return VrinAudio::OpenOneshot(basePaths_->ToFilename(pathType, name), streaming, streamingLength);
}

}  // namespace Vrin::Wrapper
