#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/graphics/pixel_patches.h"
#include "platform/runtime/math.h"
#include "platform/runtime/shared.h"

namespace Engine {

class GpuTexture;
struct Picture;

/// How a texture keeps its pixels. One without alpha reads back, and shows, every pixel opaque.
enum class TextureFormat { RGBA32, RGB24 };

/// A picture of RGBA pixels with straight alpha, rows from the bottom.
///
/// Writes reach the screen by themselves with the next drawn frame. Making and decoding a texture needs no graphics
/// context and may happen on any thread; one that has been drawn belongs to the main thread.
///
/// Pixels are held only once where that can be done. An unchanged picture from a file or from bytes is decoded when it
/// is needed and drops its pixels when it is drawn; a sheet leaves them to the graphics driver.
class Texture {
public:
    static constexpr int MAX_SIDE = 8192;

    /// A transparent picture. Throws unless both sides are within 1..MAX_SIDE.
    Texture(int width, int height);
    /// `linear` tells that the pixels hold linear values rather than sRGB ones. The engine blends in gamma space, as
    /// phones mostly do, and there the flag changes nothing that is drawn.
    Texture(int width, int height, TextureFormat format, bool linear);
    /// `encoded` is the PNG or JPEG that the picture came from, if any.
    explicit Texture(Picture picture, std::vector<std::uint8_t> encoded = {});
    ~Texture();

    /// A transparent picture that is filled block by block and seldom read. Once it has been drawn, its translucent
    /// pixels read back only as exactly as they show.
    static Shared<Texture> MakeSheet(int width, int height);
    /// Decodes a PNG or JPEG, told apart by content. Null when the bytes are no picture.
    static Shared<Texture> Decode(std::span<const std::uint8_t> bytes);
    /// As Decode, and null for a missing file.
    static Shared<Texture> ReadFile(const std::filesystem::path& file);
    /// Unloads every living texture of that name.
    static void UnloadNamed(std::string_view name);
    /// Frees the pixels of every large picture that can be decoded again and was not in the last drawn frame.
    static void ReleaseIdle();

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    /// Kept through every change of size and pixels.
    TextureFormat Format() const { return format_; }
    bool IsLinear() const { return linear_; }
    /// Whether the block lies wholly inside the texture.
    bool Encloses(PixelRect block) const;

    /// Pixel (x, y) is entry x + y * Width(). Valid until the texture is next changed, drawn or released.
    std::span<const Color32> Pixels() const;
    /// Blocks and pixels outside the texture throw, as do pixel counts that do not match the block.
    std::vector<Color32> ReadPixels(PixelRect block) const;
    Color32 PixelAt(int x, int y) const;
    void WritePixels(std::span<const Color32> pixels);
    void WritePixels(PixelRect block, std::span<const Color32> pixels);
    /// As WritePixels, which a sheet does without a copy.
    void MovePixels(PixelRect block, std::vector<Color32> pixels);
    /// The bilinear sample at (u, v), each 0..1; the edges extend outwards.
    Color Sample(float u, float v) const;

    /// Takes a new size and turns transparent. Sprites and images that hold the texture keep holding it.
    void Reset(int width, int height);
    /// Takes the size and pixels of an encoded picture. False, and no change, when the bytes are no picture.
    bool Assign(std::span<const std::uint8_t> bytes);
    /// Gives the memory back; whatever still shows the texture shows nothing.
    void Unload() { Reset(1, 1); }

    /// Throws when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    /// Whether uv coordinates outside 0..1 tile the picture, as opposed to extending its edges.
    bool Repeats() const { return repeats_; }
    void SetRepeats(bool repeats);

    /// Whether this is a page of the shared atlas.
    bool IsAtlasPage() const { return atlasPage_; }

private:
    friend class Atlas;
    friend class GpuTexture;

    PixelRect Whole() const { return {0, 0, width_, height_}; }
    bool CanDecodeAgain() const { return !encoded_.empty(); }
    void DropPixels() { pixels_ = std::vector<Color32>(); }
    /// Makes the pixels fit the format.
    void Conform(std::span<Color32> pixels) const;

    void Take(Picture picture);
    std::vector<Color32> Recover() const;
    void Require(PixelRect block) const;
    void Require(PixelRect block, size_t pixelCount) const;
    void MarkChanged(PixelRect block);
    /// Ends the driver's copy, and keeps what only that held.
    void LeaveDriver();
    static void LeaveDriverAll();

    std::string name_;
    int width_ = 0, height_ = 0;
    mutable std::vector<Color32> pixels_;  ///< Empty while they can be recovered.
    std::vector<std::uint8_t> encoded_;
    bool repeats_ = false;
    bool sheet_ = false;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool linear_ = false;
    bool atlasPage_ = false;

    std::unique_ptr<GpuTexture> gpu_;
    PixelRect changed_;     ///< What the driver's copy lacks, unless this is a sheet.
    PixelPatches patches_;  ///< What the driver's copy of a sheet lacks.
};

}  // namespace Engine
