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

    for (size_t index = 0;; ++index) {
        Page& page = index < pages_.size() ? pages_[index] : AddPage();
        Shelf* shelf = FindShelf(page, paddedWidth, paddedHeight);
        if (!shelf) continue;

        const PixelRect block{shelf->usedWidth, shelf->y, paddedWidth, paddedHeight};
        page.texture->MovePixels(block, Extruded(width, height, pixels));
        shelf->usedWidth += paddedWidth;

        auto slot = std::make_shared<AtlasSlot>();
        slot->page = page.texture;
        slot->area = {static_cast<float>(block.x + 1), static_cast<float>(block.y + 1), static_cast<float>(width),
                      static_cast<float>(height)};
        slot->shelfUse_ = shelf->uses;
        return slot;
    }
}

Texture& Atlas::FirstPage() {
    return *(pages_.empty() ? AddPage() : pages_.front()).texture;
}

void Atlas::ReleaseEmptyPages() {
    std::erase_if(pages_, [first = pages_.empty() ? nullptr : &FirstPage()](const Page& page) {
        return page.texture.get() != first && std::ranges::all_of(page.shelves, &Shelf::IsEmpty);
    });
}

Atlas::Page& Atlas::AddPage() {
    auto texture = Texture::MakeSheet(PAGE_WIDTH, PAGE_HEIGHT);
    texture->atlasPage_ = true;
    texture->WritePixels({0, 0, WHITE_PATCH, WHITE_PATCH},
                         std::vector<Color32>(WHITE_PATCH * WHITE_PATCH, Color32{255, 255, 255, 255}));
    return pages_.emplace_back(Page{std::move(texture), {}});
}

Atlas::Shelf* Atlas::FindShelf(Page& page, int width, int height) {
    auto& shelves = page.shelves;
    while (!shelves.empty() && shelves.back().IsEmpty()) shelves.pop_back();

    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.IsEmpty()) shelf.usedWidth = 0;
        const bool fits = height <= shelf.height && shelf.usedWidth + width <= PAGE_WIDTH;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    if (lowest && lowest->height <= height * 3 / 2 + SHELF_STEP) return lowest;

    const int top = shelves.empty() ? SHELF_STEP : shelves.back().y + shelves.back().height;
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    if (top + shelfHeight > PAGE_HEIGHT) return lowest;
    return &shelves.emplace_back(Shelf{.y = top, .height = shelfHeight});
}

}  // namespace Engine
