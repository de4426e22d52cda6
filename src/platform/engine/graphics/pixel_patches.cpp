/*
 * Queues blocks of pixels and copies them over a picture where the two overlap. Add() appends and
 * LayOver() copies in the same order, so the latest patch wins wherever patches cross.
 */
#include "platform/engine/graphics/pixel_patches.h"

#include <algorithm>

namespace Engine {

PixelRect PixelRect::Intersection(PixelRect other) const {
    const int left = std::max(x, other.x), right = std::min(x + width, other.x + other.width);
    const int bottom = std::max(y, other.y), top = std::min(y + height, other.y + other.height);
    // Blocks that only touch share nothing: one at x 0 with width 4 and one at x 4 give left =
    // right = 4.
    return left < right && bottom < top ? PixelRect{left, bottom, right - left, top - bottom} : PixelRect{};
}

void CopyOverlap(PixelRect fromBlock, std::span<const Color32> from, PixelRect toBlock, std::span<Color32> to) {
    const PixelRect common = fromBlock.Intersection(toBlock);
    for (int y = common.y; y < common.y + common.height; ++y) {
        // The index of the row's first common pixel within a block: for a block at (2, 1) of width
        // 5, y = 3 and common.x = 4 give 2 * 5 + 4 - 2 = 12.
        const auto rowIn = [&](PixelRect block) { return (y - block.y) * block.width + common.x - block.x; };
        std::copy_n(from.data() + rowIn(fromBlock), common.width, to.data() + rowIn(toBlock));
    }
}

void PixelPatches::Add(PixelRect block, std::vector<Color32> pixels) {
    if (pixels.empty()) return;

    // A patch equal to its overlap lies wholly inside the new block; one that is partly covered
    // stays.
    std::erase_if(patches_, [block](const Patch& patch) { return patch.block.Intersection(block) == patch.block; });
    patches_.push_back({block, std::move(pixels)});
}

void PixelPatches::LayOver(PixelRect block, std::span<Color32> pixels) const {
    for (const Patch& patch : patches_) CopyOverlap(patch.block, patch.pixels, block, pixels);
}

size_t PixelPatches::PixelCount() const {
    size_t count = 0;
    for (const Patch& patch : patches_) count += patch.pixels.size();
    return count;
}

}  // namespace Engine
