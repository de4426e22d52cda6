#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/graphics/texture.h"

namespace Engine {

/// A picture's place in an atlas page; the place is given back when the slot is destroyed.
class AtlasSlot {
public:
    Shared<Texture> page;
    Rect area;  ///< In pixels.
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
    /// A row of pictures of about one height.
    struct Shelf {
        struct Use {
            std::weak_ptr<AtlasSlot> slot;
            int left, right;
        };

        int y = 0, height = 0;
        std::vector<Use> uses;  ///< From the left.

        /// Where the first gap of that width begins.
        std::optional<int> FindGap(int width) const;
    };

    /// Its shelves, from the bottom, cover all of it; the free room is empty shelves.
    struct Page {
        Shared<Texture> texture;
        std::vector<Shelf> shelves;

        /// Takes back the room of slots that are gone, and joins empty shelves.
        void Reclaim();
        Shelf* FindShelf(int width, int height);
    };

    Page& AddPage();

    std::vector<Page> pages_;
};

}  // namespace Engine
