#pragma once

#include "platform/engine/graphics/pixel_patches.h"
#include "platform/engine/render/frame_builder.h"
#include "platform/engine/render/render_target.h"

namespace Engine {

/// The picture of a frame's scenery, and what it was drawn from.
class SceneryCache {
public:
    /// Whether the picture is that of this frame's scenery.
    bool Shows(const Frame& frame, PixelRect viewport) const;
    /// Takes the picture from the window, in which the scenery and nothing else has just been drawn.
    void Keep(const Frame& frame, PixelRect viewport);
    void CopyToWindow() const;

private:
    Frame source_;
    PixelRect viewport_;
    RenderTarget picture_;
};

}  // namespace Engine
