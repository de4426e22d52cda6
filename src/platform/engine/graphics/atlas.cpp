/*
 * Packs small pictures into shared texture pages, each cut into shelves that hold pictures side by
 * side. Add tries the pages in turn, lets FindShelf pick or cut a shelf, and hands out a slot that
 * the shelf watches only weakly. Dropping the last reference to a slot therefore frees nothing at
 * once: the room returns when Reclaim next runs on that page, from FindShelf or ReleaseEmptyPages.
 */
#include "platform/engine/graphics/atlas.h"

#include <algorithm>

#include "platform/runtime/error.h"

namespace Engine {
namespace {

constexpr int WHITE_PATCH = 4;
constexpr int SHELF_STEP = 8;

/// The picture with its outermost pixels repeated once on every side.
std::vector<Color32> Extruded(int width, int height, std::span<const Color32> pixels) {
    std::vector<Color32> result;
    result.reserve(static_cast<size_t>(width + 2) * (height + 2));
    for (int y = -1; y <= height; ++y) {
        // Clamping makes the rows above and below copies of the edge rows, so a 2 by 2 picture
        // becomes 4 by 4. Neither side may be 0.
        const auto row = pixels.subspan(std::clamp(y, 0, height - 1) * width, width);
        result.push_back(row.front());
        result.insert(result.end(), row.begin(), row.end());
        result.push_back(row.back());
    }
    return result;
}

}  // namespace

Atlas& Atlas::Instance() {
    static Atlas atlas;
    return atlas;
}

bool Atlas::Suits(int width, int height) {
    return width <= PAGE_WIDTH / 2 && height <= PAGE_HEIGHT * 3 / 8;
}

std::shared_ptr<AtlasSlot> Atlas::Add(int width, int height, std::span<const Color32> pixels) {
    const int paddedWidth = width + 2, paddedHeight = height + 2;
    if (paddedWidth > PAGE_WIDTH || paddedHeight > PAGE_HEIGHT - SHELF_STEP) {
        throw ArgumentError("The picture is too large for the atlas");
    }

    // The loop ends at the latest with a new page, whose one empty shelf holds whatever passed the
    // check above.
    for (size_t index = 0;; ++index) {
        Page& page = index < pages_.size() ? pages_[index] : AddPage();
        Shelf* shelf = page.FindShelf(paddedWidth, paddedHeight);
        if (!shelf) continue;

        const PixelRect block{*shelf->FindGap(paddedWidth), shelf->y, paddedWidth, paddedHeight};
        page.texture->MovePixels(block, Extruded(width, height, pixels));

        auto slot = std::make_shared<AtlasSlot>();
        slot->page = page.texture;
        slot->area = {static_cast<float>(block.x + 1), static_cast<float>(block.y + 1), static_cast<float>(width),
                      static_cast<float>(height)};
        // Uses stay sorted from the left, as FindGap needs.
        const auto next = std::ranges::lower_bound(shelf->uses, block.x, {}, &Shelf::Use::left);
        shelf->uses.insert(next, {slot, block.x, block.x + block.width});
        return slot;
    }
}

Texture& Atlas::FirstPage() {
    return *(pages_.empty() ? AddPage() : pages_.front()).texture;
}

void Atlas::ReleaseEmptyPages() {
    for (Page& page : pages_) page.Reclaim();
    // Erasing moves pages, so the first is known by its texture.
    std::erase_if(pages_, [first = pages_.empty() ? nullptr : &FirstPage()](const Page& page) {
        return page.texture.get() != first && page.shelves.size() == 1 && page.shelves.front().uses.empty();
    });
}

Atlas::Page& Atlas::AddPage() {
    auto texture = Texture::MakeSheet(PAGE_WIDTH, PAGE_HEIGHT);
    texture->atlasPage_ = true;
    texture->WritePixels({0, 0, WHITE_PATCH, WHITE_PATCH},
                         std::vector<Color32>(WHITE_PATCH * WHITE_PATCH, Color32{255, 255, 255, 255}));
    return pages_.emplace_back(Page{std::move(texture), {{.y = SHELF_STEP, .height = PAGE_HEIGHT - SHELF_STEP}}});
}

std::optional<int> Atlas::Shelf::FindGap(int width) const {
    // With uses at 0..10 and 30..40, a width of 20 fits at 10 and a width of 25 goes to 40.
    int left = 0;
    for (const Use& use : uses) {
        if (use.left - left >= width) break;
        left = use.right;
    }
    return left + width <= PAGE_WIDTH ? std::optional(left) : std::nullopt;
}

void Atlas::Page::Reclaim() {
    // Going downwards, the shelf above has already been rid of dead slots and joined, so a run of
    // empty shelves merges in one pass.
    for (size_t index = shelves.size(); index-- > 0;) {
        auto& uses = shelves[index].uses;
        std::erase_if(uses, [](const Shelf::Use& use) { return use.slot.expired(); });
        if (!uses.empty() || index + 1 == shelves.size() || !shelves[index + 1].uses.empty()) continue;

        shelves[index].height += shelves[index + 1].height;
        shelves.erase(shelves.begin() + index + 1);
    }
}

Atlas::Shelf* Atlas::Page::FindShelf(int width, int height) {
    Reclaim();

    // Nothing joins a much taller shelf: a glyph, which stays for good, would keep all that room from being used again.
    auto best = shelves.end();
    for (auto shelf = shelves.begin(); shelf != shelves.end(); ++shelf) {
        if (!shelf->uses.empty() && shelf->height > height * 3 / 2 + SHELF_STEP) continue;
        if (height > shelf->height || !shelf->FindGap(width)) continue;

        // Shelves in use come before empty ones, and among equals the least tall wins.
        const auto waste = [](const Shelf& candidate) { return std::pair(candidate.uses.empty(), candidate.height); };
        if (best == shelves.end() || waste(*shelf) < waste(*best)) best = shelf;
    }
    if (best == shelves.end()) return nullptr;

    // A height of 18 takes 24. Shelf heights are multiples of SHELF_STEP, so rounding up never
    // exceeds the shelf.
    const int needed = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    if (best->uses.empty() && best->height > needed) {
        const Shelf rest{.y = best->y + needed, .height = best->height - needed};
        best->height = needed;
        // Inserting may move the shelves, so `best` is taken anew from the result.
        best = shelves.insert(best + 1, rest) - 1;
    }
    return &*best;
}

}  // namespace Engine
