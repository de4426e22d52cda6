#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/graphics/texture.h"

namespace Engine {

/// A picture's place in an atlas page; the place is given back when the slot is destroyed.
class AtlasSlot {
public:
    Shared<Texture> page;
    Rect area;  ///< In pixels.

private:
    friend class Atlas;

    std::shared_ptr<void> shelfUse_;
};

/// The few pages that small built-in pictures and glyphs share, so that they are drawn in one batch. Every page has a
/// white patch, from which untextured graphics are drawn in that same batch.
class Atlas {
public:
    static constexpr int PAGE_WIDTH = 2048, PAGE_HEIGHT = 1024;
    static inline const Vec2 WHITE_UV{2.0f / PAGE_WIDTH, 2.0f / PAGE_HEIGHT};

    static Atlas& Instance();

    /// Whether a picture is small enough to be worth a place.
    static bool Suits(int width, int height);

    /// Copies a picture, which must be smaller than a page, and repeats its edges so that filtering stays within it.
    std::shared_ptr<AtlasSlot> Add(int width, int height, std::span<const Color32> pixels);

    /// A page that always exists.
    Texture& FirstPage();
    size_t PageCount() const { return pages_.size(); }

    /// Frees the later pages that hold nothing.
    void ReleaseEmptyPages();

private:
    /// A row of pictures of about one height. It is refilled from the left once all of them are gone.
    struct Shelf {
        int y = 0, height = 0, usedWidth = 0;
        std::shared_ptr<void> uses = std::make_shared<char>();  ///< Each slot holds a copy.

        bool IsEmpty() const { return uses.use_count() == 1; }
    };

    struct Page {
        Shared<Texture> texture;
        std::vector<Shelf> shelves;
    };

    Page& AddPage();
    static Shelf* FindShelf(Page& page, int width, int height);

    std::vector<Page> pages_;
};

}  // namespace Engine
