#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/math.h"

namespace Engine {

/// A block of whole pixels; (x, y) is its lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    size_t Count() const { return static_cast<size_t>(width) * height; }
    /// Of no size where the two do not meet.
    PixelRect Intersection(PixelRect other) const;

    bool operator==(const PixelRect&) const = default;
};

/// Copies the pixels that two blocks of one picture have in common.
void CopyOverlap(PixelRect fromBlock, std::span<const Color32> from, PixelRect toBlock, std::span<Color32> to);

/// Blocks of pixels that wait to be laid over a picture, oldest first.
class PixelPatches {
public:
    struct Patch {
        PixelRect block;
        std::vector<Color32> pixels;
    };

    /// Drops the patches that the new one hides.
    void Add(PixelRect block, std::vector<Color32> pixels);
    void LayOver(PixelRect block, std::span<Color32> pixels) const;
    size_t PixelCount() const;

    std::vector<Patch> TakeAll() { return std::exchange(patches_, {}); }

private:
    std::vector<Patch> patches_;
};

}  // namespace Engine
