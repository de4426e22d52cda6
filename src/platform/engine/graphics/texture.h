#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/runtime/shared.h"

namespace Engine {

class GpuTexture;
struct Picture;

/// A block of whole pixels; (x, y) is its lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture of RGBA pixels with straight alpha, rows from the bottom.
///
/// Writes reach the screen by themselves with the next drawn frame. Making and decoding a texture needs no graphics
/// context and may happen on any thread; one that has been drawn belongs to the main thread.
class Texture {
public:
    static constexpr int MAX_SIDE = 8192;

    /// A transparent picture. Throws unless both sides are within 1..MAX_SIDE.
    Texture(int width, int height);
    explicit Texture(Picture picture);
    ~Texture();

    /// Decodes a PNG or JPEG, told apart by content. Null when the bytes are no picture.
    static Shared<Texture> Decode(std::span<const std::uint8_t> bytes);
    /// As Decode, and null for a missing file.
    static Shared<Texture> ReadFile(const std::filesystem::path& file);
    /// Unloads every living texture of that name.
    static void UnloadNamed(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    /// Pixel (x, y) is entry x + y * Width(). Valid until the texture is next changed or drawn.
    std::span<const Color32> Pixels() const;
    /// Blocks and pixels outside the texture throw, as do pixel counts that do not match the block.
    std::vector<Color32> ReadPixels(PixelRect block) const;
    Color32 PixelAt(int x, int y) const;
    void WritePixels(std::span<const Color32> pixels);
    void WritePixels(PixelRect block, std::span<const Color32> pixels);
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

    /// Lets the texture drop its own pixels once the graphics driver has them, and read `file` again if asked.
    void SetBackingFile(std::filesystem::path file) { backingFile_ = std::move(file); }

    /// Whether this is a page of the shared atlas.
    bool IsAtlasPage() const { return atlasPage_; }

private:
    friend class Atlas;
    friend class GpuTexture;

    void Take(Picture picture);
    void Require(PixelRect block) const;
    void MarkChanged(PixelRect block);

    std::string name_;
    int width_ = 0, height_ = 0;
    mutable std::vector<Color32> pixels_;
    std::filesystem::path backingFile_;
    bool repeats_ = false;
    bool atlasPage_ = false;

    std::unique_ptr<GpuTexture> gpu_;
    PixelRect written_;  ///< What a new copy in the driver needs; less than the whole for an atlas page.
    PixelRect changed_;  ///< What the driver's copy lacks.
};

}  // namespace Engine
