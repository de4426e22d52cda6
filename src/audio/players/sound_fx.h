#pragma once

#include "audio/engine/vrin_audio.h"
#include "audio/players/base_paths.h"

namespace Vrin::Wrapper {

/// Fires sound effects by name. While it is closed it answers -1, null or false.
class SoundFx {
public:
    /// Throws when there is no list at all.
    static void Open(std::optional<std::vector<BasePaths::Element>> basePaths);
    static void Close() { basePaths_.reset(); }
    static bool IsCreated() { return basePaths_.has_value(); }
    /// Null while closed.
    static const BasePaths* GetBasePaths() { return basePaths_ ? &*basePaths_ : nullptr; }

    /// Streams the effect once and returns its play id.
    static int32_t Play(int32_t pathType, std::string_view name, float vol = 1, float offset = 0);
    /// Opens an effect ahead of its use. The caller closes it.
    static Engine::Shared<VrinAudio> Optimize(int32_t pathType, std::string_view name, bool streaming = false,
                                              float streamingLength = 0);
    static bool Stop(int32_t playId) { return IsCreated() && VrinAudio::Stop(playId); }

private:
    static inline std::optional<BasePaths> basePaths_;
};

}  // namespace Vrin::Wrapper
