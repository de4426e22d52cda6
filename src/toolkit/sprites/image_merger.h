#pragma once

#include <span>

#include "platform/runtime/math.h"

/// Works in place on the block (x, y, w, h) of `colors`, a picture `colorsWidth` wide with its rows from the bottom.
/// The source pixel at (srcX, srcY) of a picture `srcWidth` wide meets the block's lower left one.
///
/// A block that reaches outside either picture throws RangeError before anything is changed.
namespace Ext::Quelt3D::ImageMerger {

using Pixels = std::span<Engine::Color32>;
using SourcePixels = std::span<const Engine::Color32>;

/// Copies all four channels.
void SetPixels32_src32(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source, int srcX,
                       int srcY, int srcWidth);

// Opaque pictures are held with four channels too.
inline constexpr auto& SetPixels32_src24 = SetPixels32_src32;
inline constexpr auto& SetPixels24_src24 = SetPixels32_src32;

/// Mixes the colour by the source's alpha, and takes that alpha.
void SetPixels32_AlphaBlending_src32_NoDestAlpha(Pixels colors, int colorsWidth, int x, int y, int w, int h,
                                                 SourcePixels source, int srcX, int srcY, int srcWidth);

/// Adds the source, weighed by the destination's alpha, to what the source lets through; the sum wraps at 256. The
/// destination keeps its alpha.
void SetPixels32_AlphaBlending_src32(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source,
                                     int srcX, int srcY, int srcWidth);

/// Multiplies the alpha by the source's.
void SetPixels32_AlphaClip(Pixels colors, int colorsWidth, int x, int y, int w, int h, SourcePixels source, int srcX,
                           int srcY, int srcWidth);

/// Makes a border of the block transparent, keeping its colour.
void SetPixels32_Padding(Pixels colors, int colorsWidth, int x, int y, int w, int h, int paddL, int paddT, int paddR,
                         int paddB);

}  // namespace Ext::Quelt3D::ImageMerger
