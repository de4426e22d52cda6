/*
 * Makes a resized copy of a texture by sampling the source once for each target pixel, row by row
 * from y = 0.
 */
#include "toolkit/sprites/image_resizer.h"

namespace Ext::Quelt3D::ImageResizer {

using namespace Engine;

Shared<Texture> ScaleTexture(const Shared<Texture>& source, int targetWidth, int targetHeight) {
    if (!source) return {};

    auto scaled = MakeShared<Texture>(targetWidth, targetHeight);
    const Vec2 size = scaled->Size();

    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(targetWidth) * targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        // At a target width of 4 the samples lie at 0, 0.25, 0.5 and 0.75, never at 1.
        for (int x = 0; x < targetWidth; ++x) pixels.push_back(source->Sample(x / size.x, y / size.y));
    }
    scaled->WritePixels(pixels);
    return scaled;
}

}  // namespace Ext::Quelt3D::ImageResizer
