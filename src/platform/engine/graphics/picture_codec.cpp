/*
 * Decodes PNG and JPEG bytes into pixel rows that run from the bottom, and writes such rows to PNG
 * files, using SDL surfaces whose rows run from the top. Decoding passes from bytes to a stream,
 * to a surface, to a Picture, and a step that fails gives nullopt; writing throws instead.
 * Surfaces sit in owning pointers, so early returns and throws free them too.
 */
#include "platform/engine/graphics/picture_codec.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "platform/engine/graphics/texture.h"
#include "platform/runtime/error.h"

namespace Engine {
namespace {

static_assert(sizeof(Color32) == 4);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Row `y` counted from the bottom; a surface's rows run from the top.
void* RowOf(SDL_Surface& surface, int y) {
    // Steps by the pitch, since a surface may pad its rows. In a surface 10 high, row 0 is the
    // surface's row 9.
    return static_cast<std::uint8_t*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

void StartCodecs() {
    // A static local, so the library is started once, at first need.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Converts straight into the picture's memory, so that no third copy is made.
std::optional<Picture> ToPicture(SDL_Surface& decoded) {
    const int width = decoded.w, height = decoded.h;
    Picture picture{width, height, std::vector<Color32>(static_cast<size_t>(width) * height)};
    // This surface only borrows the vector's memory: freeing it leaves the pixels alone, but the
    // vector must not reallocate while it is in use.
    const Surface target = Own(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), width, height, 32,
                                                                  width * sizeof(Color32), SDL_PIXELFORMAT_RGBA32));
    // Otherwise a source with alpha would be blended with the zeroed target instead of being
    // copied along with its alpha.
    SDL_SetSurfaceBlendMode(&decoded, SDL_BLENDMODE_NONE);
    if (!target || SDL_BlitSurface(&decoded, nullptr, target.get(), nullptr) != 0) return std::nullopt;

    const auto row = [&](int y) { return picture.pixels.begin() + y * width; };
    // Each swap settles two rows, so half the height is enough; the middle row of an odd height
    // stays in place.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return picture;
}

/// Closes the stream.
std::optional<Picture> DecodeStream(SDL_RWops* stream) {
    if (!stream) return std::nullopt;

    StartCodecs();
    // The checks go by content and put the stream back where it was, so the loader starts at the
    // first byte.
    Surface decoded = Own(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                          : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                              : nullptr);
    SDL_RWclose(stream);
    if (!decoded || decoded->w > Texture::MAX_SIDE || decoded->h > Texture::MAX_SIDE) return std::nullopt;

    return ToPicture(*decoded);
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes) {
    // SDL takes the length as an int, so a longer input is refused before the cast.
    if (bytes.empty() || !std::in_range<int>(bytes.size())) return std::nullopt;
    return DecodeStream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

void WritePngFile(const std::filesystem::path& file, int width, int height, std::span<const Color32> pixels) {
    StartCodecs();
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // Testing the surface here lets a failed creation fall through to the throw below.
    for (int y = 0; surface && y < height; ++y) {
        std::memcpy(RowOf(*surface, y), &pixels[static_cast<size_t>(y) * width], width * sizeof(Color32));
    }

    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw Error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace Engine
