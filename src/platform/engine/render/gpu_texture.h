#pragma once

#include "platform/engine/graphics/texture.h"

namespace Engine {

/// The graphics driver's copy of a texture, with premultiplied alpha.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Binds the copy of `texture`, which is made or brought up to date first. True when that was needed.
    static bool Bind(Texture& texture);
    static void BeginFrame();
    /// The context is about to end, and takes every copy with it.
    static void ForgetAll();

    bool WasInLastFrame() const;
    /// Gives straight alpha.
    void Download(PixelRect block, std::span<Color32> pixels) const;

private:
    /// Sends `block` out of rows that start `stride` pixels apart.
    static void Upload(PixelRect block, const Color32* pixels, int stride);
    /// False when the copy lacked nothing.
    static bool Update(Texture& texture);

    unsigned name_ = 0;
    bool mipmapped_;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace Engine
