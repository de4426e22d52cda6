#pragma once

#include "platform/engine/render/blur_pass.h"
#include "platform/engine/render/frame_builder.h"
#include "platform/engine/render/scenery_cache.h"

namespace Engine {

/// Draws frames with OpenGL ES 3, one call to a batch. It lives within the current context.
class Rasteriser {
public:
    Rasteriser();
    ~Rasteriser();

    /// Clears the window to black and draws the screen into `viewport`.
    void Draw(const Frame& frame, PixelRect viewport);

private:
    void Upload(const Frame& frame) const;
    void DrawScenery(const Frame& frame, PixelRect viewport);
    void BeginBatches(PixelRect viewport) const;
    void Draw(const Batch& batch, PixelRect viewport);

    GlProgram flat_, plain_, softMasked_;
    int softRange_, softSharpness_;
    BlurPass blur_;
    std::optional<SceneryCache> scenery_;  ///< Only while frames have scenery.
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
};

}  // namespace Engine
