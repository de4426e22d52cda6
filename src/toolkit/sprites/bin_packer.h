#pragma once

#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/graphics/texture.h"

namespace Ext::Quelt3D::UI {

/// Packs rectangles into a bin by the maximal-rectangles method: the free space is a list of rectangles that may
/// overlap, none inside another. Coordinates are whole pixels from the lower left corner.
class BinPacker {
public:
    enum class FreeRectChoiceHeuristic {
        RectBestShortSideFit,
        RectBestLongSideFit,
        RectBestAreaFit,
        RectBottomLeftRule,
        RectContactPointRule,
    };

    using Textures = std::span<const Engine::Shared<Engine::Texture>>;
    using UvRects = std::optional<std::vector<Engine::Rect>>;

    BinPacker(int width, int height, bool rotations) { Init(width, height, rotations); }

    /// Starts again with an empty bin.
    void Init(int width, int height, bool rotations);

    /// Resizes `texture`, writes the pictures into it and gives their uv rectangles, zero for a null picture. Padding
    /// lies above and to the right of each, where there is room. They go in order, unturned and by best area fit,
    /// whatever `packingOption` says.
    ///
    /// The size doubles from `width` x `height` until all fit. None, and no change, once both sides exceed `maxSize`.
    static UvRects PackTextures(Engine::Texture& texture, Textures textures, FreeRectChoiceHeuristic packingOption,
                                int width, int height, int padding, int maxSize);
    /// The same, from the least powers of two that have the pictures' area.
    static UvRects PackTextures(Engine::Texture& texture, Textures textures, FreeRectChoiceHeuristic packingOption,
                                int padding, int maxSize);

    /// Places one rectangle; the zero rectangle when it does not fit.
    Engine::Rect Insert(int width, int height, FreeRectChoiceHeuristic method);
    /// Moves rectangles from `rects` to their places in `dst`, best fit first. Those that do not fit stay.
    void Insert(std::vector<Engine::Rect>& rects, std::vector<Engine::Rect>& dst, FreeRectChoiceHeuristic method);

    /// The used share of the bin.
    float Occupancy() const;
    std::span<const Engine::Rect> UsedRectangles() const { return usedRectangles_; }
    std::span<const Engine::Rect> FreeRectangles() const { return freeRectangles_; }

    /// The length along which the rectangle would touch the bin's edges and the placed rectangles.
    int ContactPointScoreNode(int x, int y, int width, int height) const;

private:
    /// The rule's score and its tie-break; lower is better.
    using Score = std::pair<int64_t, int64_t>;

    struct Candidate {
        Engine::Rect node;
        Score score{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()};
    };

    Candidate ScoreRect(int width, int height, FreeRectChoiceHeuristic method) const;
    std::optional<Score> ScoreIn(Engine::Rect free, int width, int height, FreeRectChoiceHeuristic method) const;
    void PlaceRect(Engine::Rect node);
    bool SplitFreeNode(Engine::Rect free, Engine::Rect used);
    void PruneFreeList();

    int binWidth_ = 0, binHeight_ = 0;
    bool allowRotations_ = false;
    std::vector<Engine::Rect> usedRectangles_, freeRectangles_;
};

}  // namespace Ext::Quelt3D::UI
