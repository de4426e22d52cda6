#pragma once

#include "platform/engine/graphics/texture.h"

namespace Engine {

/// The graphics driver's copy of a texture, with premultiplied alpha.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);
    GpuTexture(const GpuTexture&) = delete;
    ~GpuTexture();

    /// Binds the copy of `texture`, which is made or brought up to date first.
    static void Bind(Texture& texture);
    /// The context is about to end, and takes every copy with it.
    static void ForgetAll();

private:
    void Upload(const Texture& texture, PixelRect block) const;

    unsigned name_ = 0;
    int context_;
    bool mipmapped_;
};

}  // namespace Engine
