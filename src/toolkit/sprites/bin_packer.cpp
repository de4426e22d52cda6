/*
 * Finds a place for a rectangle by scoring it against the free rectangles, then cuts that place
 * out of the free list. Both Insert methods ask ScoreRect, which changes nothing, and hand the
 * winner to PlaceRect, which splits, prunes and records. A node of zero height is the sign that
 * nothing fitted. The used list feeds the contact rule and the occupancy, so it must stay in step
 * with the free list.
 */
#include "toolkit/sprites/bin_packer.h"

#include <algorithm>

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

// A gap between the intervals comes out negative and is clamped: 0..4 and 6..9 give 4 - 6 = -2, so
// 0.
int CommonIntervalLength(int start1, int end1, int start2, int end2) {
    return std::max(std::min(end1, end2) - std::max(start1, start2), 0);
}

bool IsContainedIn(Rect a, Rect b) {
    return a.x >= b.x && a.y >= b.y && a.XMax() <= b.XMax() && a.YMax() <= b.YMax();
}

}  // namespace

void BinPacker::Init(int width, int height, bool rotations) {
    binWidth_ = width;
    binHeight_ = height;
    allowRotations_ = rotations;
    usedRectangles_.clear();
    freeRectangles_ = {Rect::FromCorners({}, {width, height})};
}

Rect BinPacker::Insert(int width, int height, FreeRectChoiceHeuristic method) {
    const Rect node = ScoreRect(width, height, method).node;
    // A rectangle that does not fit leaves both lists as they were.
    if (node.height != 0) PlaceRect(node);
    return node;
}

void BinPacker::Insert(std::vector<Rect>& rects, std::vector<Rect>& dst, FreeRectChoiceHeuristic method) {
    dst.clear();
    // Every round scores all the remaining rectangles anew, because each placement changes the
    // free list and, for the contact rule, the used one. The time therefore grows with the square
    // of their number, times the free list's length.
    while (true) {
        Candidate best;
        auto chosen = rects.end();
        for (auto rect = rects.begin(); rect != rects.end(); ++rect) {
            const Candidate candidate = ScoreRect(ToInt(rect->width), ToInt(rect->height), method);
            // The comparison is strict, so of equal scores the earlier rectangle in the list wins.
            if (candidate.node.height == 0 || candidate.score >= best.score) continue;
            best = candidate;
            chosen = rect;
        }
        if (chosen == rects.end()) return;

        // The node may be turned against the entry it came from, and `dst` is in order of
        // placement, so neither tells which input it was.
        PlaceRect(best.node);
        dst.push_back(best.node);
        rects.erase(chosen);
    }
}

float BinPacker::Occupancy() const {
    int64_t used = 0;
    for (const Rect& rect : usedRectangles_) used += ToInt<int64_t>(rect.width) * ToInt<int64_t>(rect.height);
    // An empty bin returns before the division, which also keeps a bin of no area from dividing by
    // zero.
    return used == 0 ? 0 : static_cast<float>(used) / static_cast<float>(int64_t{binWidth_} * binHeight_);
}

BinPacker::Candidate BinPacker::ScoreRect(int width, int height, FreeRectChoiceHeuristic method) const {
    Candidate best;
    const auto consider = [&](Rect free, int w, int h) {
        const std::optional<Score> score = ScoreIn(free, w, h, method);
        // Nodes sit in the lower left corner of their free rectangle. On a tie the earlier free
        // rectangle stays, and within one the unturned position, which is tried first.
        if (score && *score < best.score) best = {Rect::FromCorners(free.Min(), free.Min() + Vec2(w, h)), *score};
    };

    for (const Rect& free : freeRectangles_) {
        consider(free, width, height);
        if (allowRotations_) consider(free, height, width);
    }
    return best;
}

std::optional<BinPacker::Score> BinPacker::ScoreIn(Rect free, int width, int height,
                                                   FreeRectChoiceHeuristic method) const {
    const int x = ToInt(free.x), y = ToInt(free.y);
    const int64_t freeWidth = ToInt(free.width), freeHeight = ToInt(free.height);
    if (width > freeWidth || height > freeHeight) return {};

    // What would be left over on each axis. A 6 x 5 rectangle in a free 10 x 8 leaves 4 and 3, so
    // the short side is 3 and the long one 4; the area rule gives 80 - 30 = 50. An exact fit
    // leaves 0.
    const auto [shortSide, longSide] = std::minmax({freeWidth - width, freeHeight - height});
    switch (method) {
        using enum FreeRectChoiceHeuristic;
        case RectBestShortSideFit: return Score{shortSide, longSide};
        case RectBestLongSideFit: return Score{longSide, shortSide};
        case RectBestAreaFit: return Score{freeWidth * freeHeight - int64_t{width} * height, shortSide};
        // The lowest top edge wins, then the leftmost place.
        case RectBottomLeftRule: return Score{y + height, x};
        // Negated, since more contact is better but the lowest score wins.
        case RectContactPointRule: return Score{-ContactPointScoreNode(x, y, width, height), 0};
    }
    return {};
}

int BinPacker::ContactPointScoreNode(int x, int y, int width, int height) const {
    const int right = x + width, top = y + height;
    int score = 0;
    // A rectangle as wide as the bin touches both side edges but counts its height once.
    if (x == 0 || right == binWidth_) score += height;
    if (y == 0 || top == binHeight_) score += width;

    for (const Rect& used : usedRectangles_) {
        const glm::ivec2 low(used.Min()), high(used.Max());
        // Upper edges are exclusive, so neighbours that touch share the same coordinate. Beside
        // each other they count only the stretch they have in common.
        if (low.x == right || high.x == x) score += CommonIntervalLength(low.y, high.y, y, top);
        if (low.y == top || high.y == y) score += CommonIntervalLength(low.x, high.x, x, right);
    }
    return score;
}

void BinPacker::PlaceRect(Rect node) {
    // The parts that the splits append lie beyond `count`, and do not overlap the node.
    for (size_t i = 0, count = freeRectangles_.size(); i < count;) {
        if (SplitFreeNode(freeRectangles_[i], node)) {
            // The next entry moves into slot `i`, so the index stays, and `count` shrinks to keep
            // the appended parts out of the loop.
            freeRectangles_.erase(freeRectangles_.begin() + i);
            --count;
        } else {
            ++i;
        }
    }
    // The parts of different splits can lie inside one another, so pruning waits until all splits
    // are done.
    PruneFreeList();
    usedRectangles_.push_back(node);
}

// Both rectangles are taken by value: appending may reallocate the very list that `free` was read
// from.
bool BinPacker::SplitFreeNode(Rect free, Rect used) {
    if (!free.Overlaps(used)) return false;

    const auto leave = [&](Vec2 min, Vec2 max) { freeRectangles_.push_back(Rect::FromCorners(min, max)); };
    // Each part spans the full free rectangle on its side, so the parts overlap. A used 4 x 3 in
    // the corner of a free 10 x 10 leaves 10 x 7 above it and 6 x 10 to its right.
    if (used.y > free.y) leave(free.Min(), {free.XMax(), used.y});
    if (used.YMax() < free.YMax()) leave({free.x, used.YMax()}, free.Max());
    if (used.x > free.x) leave(free.Min(), {used.x, free.YMax()});
    if (used.XMax() < free.XMax()) leave({used.XMax(), free.y}, free.Max());
    return true;
}

void BinPacker::PruneFreeList() {
    // From the front, so that of two equal rectangles the later one stays.
    for (auto rect = freeRectangles_.begin(); rect != freeRectangles_.end();) {
        // Every rectangle contains itself, so it is skipped by address, not by value.
        const auto holdsIt = [&](const Rect& other) { return &other != &*rect && IsContainedIn(*rect, other); };
        rect = std::ranges::any_of(freeRectangles_, holdsIt) ? freeRectangles_.erase(rect) : rect + 1;
    }
}

}  // namespace Ext::Quelt3D::UI
