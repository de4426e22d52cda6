/*
 * Fits pictures into a texture in two stages: trial packings at growing sizes that touch no
 * pixels, then one resize and the writing once all have places. Each trial uses a new packer.
 * Places are kept in picture order, so the writing pairs them by index. The overload without a
 * size only works out where the trials start.
 */
#include <algorithm>

#include "toolkit/sprites/bin_packer.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

/// Where a picture goes, with as much of its padding as fits.
std::optional<PixelRect> Place(BinPacker& packer, const Texture& picture, int padding) {
    // Padding is given up step by step: both sides, right only, above only, none. A 64 x 64
    // picture with padding 2 thus still fits a 64 x 64 bin.
    for (const auto& [padX, padY] : {std::pair{padding, padding}, {padding, 0}, {0, padding}, {0, 0}}) {
        const Rect node = packer.Insert(picture.Width() + padX, picture.Height() + padY,
                                        BinPacker::FreeRectChoiceHeuristic::RectBestAreaFit);
        // The padding is reserved in the packer but left out of the result, so it enters neither
        // the pixels nor the uv rectangle.
        if (node.height != 0) return PixelRect{ToInt(node.x), ToInt(node.y), picture.Width(), picture.Height()};
    }
    return {};
}

/// None unless every picture fits.
std::optional<std::vector<PixelRect>> PlaceAll(BinPacker::Textures pictures, int width, int height, int padding) {
    BinPacker packer(width, height, false);
    std::vector<PixelRect> places;
    for (const auto& picture : pictures) {
        // A null picture takes an empty place, which keeps the indices of places and pictures
        // equal.
        const std::optional<PixelRect> place = picture ? Place(packer, *picture, padding) : PixelRect{};
        if (!place) return {};
        places.push_back(*place);
    }
    return places;
}

std::vector<Rect> WriteAll(Texture& texture, BinPacker::Textures pictures, std::span<const PixelRect> places) {
    const Vec2 size = texture.Size();
    std::vector<Rect> uvRects;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const PixelRect place = places[i];
        if (pictures[i]) texture.WritePixels(place, pictures[i]->Pixels());
        uvRects.push_back({place.x / size.x, place.y / size.y, place.width / size.x, place.height / size.y});
    }
    return uvRects;
}

}  // namespace

BinPacker::UvRects BinPacker::PackTextures(Texture& texture, Textures textures, FreeRectChoiceHeuristic, int width,
                                           int height, int padding, int maxSize) {
    // A side of zero would stay zero however often it is doubled.
    width = std::max(width, 1);
    height = std::max(height, 1);

    while ((width <= maxSize || height <= maxSize) && std::max(width, height) <= Texture::MAX_SIDE) {
        // One side may exceed the limit. From 512 x 512 with a limit of 512, the next size is 1024
        // x 512, tried as 512 x 1024; the one after, 1024 x 1024, ends the loop.
        if (width > maxSize || height > maxSize) std::swap(width, height);

        if (const auto places = PlaceAll(textures, width, height, Clamp(padding, 0, Texture::MAX_SIDE))) {
            // The texture is first touched here, so a failed packing leaves it unchanged.
            texture.Reset(width, height);
            return WriteAll(texture, textures, *places);
        }
        (width <= height ? width : height) *= 2;
    }
    return {};
}

BinPacker::UvRects BinPacker::PackTextures(Texture& texture, Textures textures, FreeRectChoiceHeuristic packingOption,
                                           int padding, int maxSize) {
    int64_t area = 0;
    for (const auto& picture : textures) {
        if (picture) area += int64_t{picture->Width()} * picture->Height();
    }

    // The sides double in turn, width first. An area of 100 goes through 4 x 4, 8 x 4 and 8 x 8 to
    // 16 x 8. Padding and waste are not counted, so this is only a lower bound that the trials
    // grow from.
    int width = 4, height = 4;
    while (int64_t{width} * height < area) (height < width ? height : width) *= 2;

    // Stricter than the loop it leads to: here one side above the limit is enough to give up.
    if (width > maxSize || height > maxSize) return {};
    return PackTextures(texture, textures, packingOption, width, height, padding, maxSize);
}

}  // namespace Ext::Quelt3D::UI
