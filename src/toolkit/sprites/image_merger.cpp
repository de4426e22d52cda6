/*
 * Combines a rectangle of one picture with an equal one of another, pixel by pixel and in place.
 * The operations with a source wrap both spans in checked blocks and pass them to one shared loop,
 * with a small function that gives the new pixel. Both blocks are built before that loop starts,
 * which is why a bad rectangle leaves the destination untouched. Padding walks a single block and
 * changes alpha only.
 */
#include "toolkit/sprites/image_merger.h"

#include "platform/engine/graphics/texture.h"
#include "platform/runtime/format.h"

namespace Ext::Quelt3D::ImageMerger {

using namespace Engine;

namespace {

constexpr float PER_LEVEL = 0.003921569f;

/// A block that is known to lie inside its picture.
template <class Pixel>
class Block {
public:
    Block(std::span<Pixel> pixels, int rowLength, PixelRect area)
        : pixels_(pixels), rowLength_(rowLength), area_(area) {
        // An empty block touches no pixel, so its position is not checked.
        if (area.width <= 0 || area.height <= 0) return;

        // 64-bit sums keep large coordinates from overflowing. The last row only has to reach the
        // block's right edge: 3 rows of 2 pixels at (0, 0) with rowLength 4 need 2 * 4 + 2 = 10
        // pixels, not 12.
        const int64_t right = int64_t{area.x} + area.width, top = int64_t{area.y} + area.height;
        if (area.x < 0 || area.y < 0 || right > rowLength || (top - 1) * rowLength + right > std::ssize(pixels)) {
            throw RangeError(Format("The block of {0} x {1} at ({2}, {3}) reaches outside its picture", area.width,
                                    area.height, area.x, area.y));
        }
    }

    int Width() const { return area_.width; }
    int Height() const { return area_.height; }
    Pixel& At(int i, int j) const { return pixels_[area_.x + i + int64_t{area_.y + j} * rowLength_]; }

private:
    std::span<Pixel> pixels_;
    int rowLength_;
    PixelRect area_;
};

using Target = Block<Color32>;
using Source = Block<const Color32>;

/// Replaces each pixel with `merge(destination, source)`.
template <class Merge>
void MergeBlocks(Target target, Source source, Merge merge) {
    for (int j = 0; j < target.Height(); ++j) {
        for (int i = 0; i < target.Width(); ++i) target.At(i, j) = merge(target.At(i, j), source.At(i, j));
    }
}

// The weights need not add up to 1; the cast keeps the sum modulo 256.
Color32 Mix(Color32 from, float fromWeight, Color32 under, float underWeight, uint8_t alpha) {
    const auto channel = [&](float a, float b) {
        return static_cast<uint8_t>(ToInt(fromWeight * a + underWeight * b));
    };
    return {channel(from.r, under.r), channel(from.g, under.g), channel(from.b, under.b), alpha};
}

}  // namespace

void SetPixels32_src32(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source, int srcX,
                       int srcY, int srcWidth) {
    MergeBlocks({colors, colorsWidth, {x, y, w, h}}, {source, srcWidth, {srcX, srcY, w, h}},
                [](Color32, Color32 from) { return from; });
}

void SetPixels32_AlphaBlending_src32_NoDestAlpha(Pixels colors, int colorsWidth, int x, int y, int w, int h,
                                                 SourcePixels source, int srcX, int srcY, int srcWidth) {
    const auto blend = [](Color32 under, Color32 from) {
        // These weights add up to 1: 200 at alpha 128 over 100 gives about 100.4 + 49.8, stored as
        // 150.
        const float alpha = from.a * PER_LEVEL;
        return Mix(from, alpha, under, 1 - alpha, from.a);
    };
    MergeBlocks({colors, colorsWidth, {x, y, w, h}}, {source, srcWidth, {srcX, srcY, w, h}}, blend);
}

void SetPixels32_AlphaBlending_src32(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source,
                                     int srcX, int srcY, int srcWidth) {
    const auto blend = [](Color32 under, Color32 from) {
        // The source's weight is the destination's alpha, so without this test a fully transparent
        // source pixel would still add its colour. At source alpha 128, 200 over an opaque 121
        // makes 260, stored as 4.
        return from.a == 0 ? under : Mix(from, under.a * PER_LEVEL, under, 1 - from.a * PER_LEVEL, under.a);
    };
    MergeBlocks({colors, colorsWidth, {x, y, w, h}}, {source, srcWidth, {srcX, srcY, w, h}}, blend);
}

void SetPixels32_AlphaClip(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source, int srcX,
                           int srcY, int srcWidth) {
    const auto clip = [](Color32 under, Color32 from) {
        return Color32(under.r, under.g, under.b, ToInt<uint8_t>(from.a * PER_LEVEL * under.a));
    };
    MergeBlocks({colors, colorsWidth, {x, y, w, h}}, {source, srcWidth, {srcX, srcY, w, h}}, clip);
}

void SetPixels32_Padding(Pixels colors, int colorsWidth, int x, int y, int w, int h, int paddL, int paddT, int paddR,
                         int paddB) {
    const Target block(colors, colorsWidth, {x, y, w, h});
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Row 0 is the lowest, so paddB covers the first rows and paddT the last. With w = 10
            // and paddR = 2, columns 8 and 9 are cleared; a padding of 0 clears none.
            if (i < paddL || w - i <= paddR || j < paddB || h - j <= paddT) block.At(i, j).a = 0;
        }
    }
}

}  // namespace Ext::Quelt3D::ImageMerger
