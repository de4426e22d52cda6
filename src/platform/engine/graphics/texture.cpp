/*
 * Keeps a picture's pixels in one or more forms: decoded, as the encoded bytes they came from, or,
 * for a sheet, in the driver's copy with newer patches over it. Take sets size and pixels for the
 * constructors, Reset and Assign, and Pixels rebuilds missing ones through Recover. Writes go to
 * pixels_ and changed_, or for a sheet to patches_. Living textures are listed under one mutex, so
 * that UnloadNamed, ReleaseIdle and LeaveDriverAll can reach them.
 */
#include "platform/engine/graphics/texture.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_set>

#include "platform/engine/graphics/picture_codec.h"
#include "platform/engine/graphics/png_check.h"
#include "platform/engine/render/gpu_texture.h"
#include "platform/runtime/error.h"

namespace Engine {
namespace {

/// Smaller pictures are not worth decoding twice.
constexpr size_t MIN_RELEASED_PIXELS = 256 * 256;

struct LivingTextures {
    std::mutex mutex;
    std::unordered_set<Texture*> all;
};

/// Never destroyed, since textures held by other statics leave it at exit.
LivingTextures& Living() {
    static auto& living = *new LivingTextures;
    return living;
}

void ForEachLiving(const auto& action) {
    // The lock is not recursive: an action must not make, destroy or rename a texture, since each
    // of these takes it again.
    const std::scoped_lock lock(Living().mutex);
    for (Texture* texture : Living().all) action(*texture);
}

/// Its pixels are made when they are first needed.
Picture Transparent(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::MAX_SIDE || height > Texture::MAX_SIDE) {
        throw ArgumentError("No texture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    return {width, height, {}};
}

/// Leaves the pixels for later where the bytes can be trusted without decoding them.
std::optional<Picture> Examine(ByteSpan bytes) {
    const auto size = SizeOfIntactPng(bytes);
    // Sides that no texture can have go to the decoder as well, as do bytes for which no size is
    // found, such as a JPEG.
    if (!size || std::min(size->x, size->y) == 0 || std::max(size->x, size->y) > Texture::MAX_SIDE) {
        return DecodePicture(bytes);
    }
    return Picture{static_cast<int>(size->x), static_cast<int>(size->y), {}};
}

}  // namespace

Texture::Texture(int width, int height) : Texture(Transparent(width, height)) {}

Texture::Texture(int width, int height, TextureFormat format, bool linear) : Texture(width, height) {
    format_ = format;
    linear_ = linear;
}

Texture::Texture(Picture picture, std::vector<std::uint8_t> encoded) {
    // Take clears encoded_, so the bytes are stored after it. The texture is listed last, once it
    // is complete, because other threads may then find it.
    Take(std::move(picture));
    encoded_ = std::move(encoded);

    const std::scoped_lock lock(Living().mutex);
    Living().all.insert(this);
}

Texture::~Texture() {
    const std::scoped_lock lock(Living().mutex);
    Living().all.erase(this);
}

Shared<Texture> Texture::MakeSheet(int width, int height) {
    const Shared<Texture> texture = MakeShared<Texture>(width, height);
    texture->sheet_ = true;
    return texture;
}

Shared<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    auto picture = Examine(bytes);
    if (!picture) return nullptr;
    return MakeShared<Texture>(std::move(*picture), std::vector(bytes.begin(), bytes.end()));
}

Shared<Texture> Texture::ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return Decode(AsBytes(bytes.view()));
}

void Texture::UnloadNamed(std::string_view name) {
    ForEachLiving([name](Texture& texture) {
        // Unnamed textures share the empty name, and must not all be unloaded by it.
        if (!name.empty() && texture.name_ == name) texture.Unload();
    });
}

void Texture::ReleaseIdle() {
    ForEachLiving([](Texture& texture) {
        // A written or assigned picture has no encoded bytes left, so its pixels have no other
        // source and stay.
        if (!texture.CanDecodeAgain() || texture.Whole().Count() < MIN_RELEASED_PIXELS) return;

        texture.DropPixels();
        // The pixels go even if the picture was in the last frame; only the driver's copy then
        // stays.
        if (texture.gpu_ && !texture.gpu_->WasInLastFrame()) texture.LeaveDriver();
    });
}

void Texture::SetName(std::string name) {
    const std::scoped_lock lock(Living().mutex);
    name_ = std::move(name);
}

std::span<const Color32> Texture::Pixels() const {
    if (pixels_.empty()) pixels_ = Recover();
    return pixels_;
}

std::vector<Color32> Texture::ReadPixels(PixelRect block) const {
    Require(block);
    // Decodes the whole picture straight into the result, without keeping a second copy in
    // pixels_. Recover calls back here only for a sheet, so the two never loop.
    if (!sheet_ && pixels_.empty() && block == Whole()) return Recover();

    std::vector<Color32> result(block.Count());
    if (sheet_) {
        if (gpu_) gpu_->Download(block, result);
        // The patches are newer than the driver's copy, so they go on top.
        patches_.LayOver(block, result);
    } else {
        CopyOverlap(Whole(), Pixels(), block, result);
    }
    return result;
}

Color32 Texture::PixelAt(int x, int y) const {
    Require({x, y, 1, 1});
    return Pixels()[y * width_ + x];
}

void Texture::WritePixels(std::span<const Color32> pixels) {
    WritePixels(Whole(), pixels);
}

void Texture::WritePixels(PixelRect block, std::span<const Color32> pixels) {
    if (sheet_) return MovePixels(block, {pixels.begin(), pixels.end()});

    Require(block, pixels.size());
    // Decodes while encoded_ still holds the source; with the next line first, everything outside
    // the block would be lost.
    Pixels();
    encoded_ = std::vector<std::uint8_t>();
    CopyOverlap(block, pixels, Whole(), pixels_);
    if (format_ != TextureFormat::RGBA32) {
        for (int y = block.y; y < block.y + block.height; ++y) {
            Conform(std::span(pixels_).subspan(static_cast<size_t>(y) * width_ + block.x, block.width));
        }
    }
    MarkChanged(block);
}

void Texture::MovePixels(PixelRect block, std::vector<Color32> pixels) {
    if (!sheet_) return WritePixels(block, pixels);

    Require(block, pixels.size());
    // Pixels may have cached the sheet, and the new patch makes that copy stale.
    DropPixels();
    patches_.Add(block, std::move(pixels));

    // A sheet that is never drawn would gather patches without end.
    if (patches_.PixelCount() > 2 * Whole().Count()) patches_.Add(Whole(), ReadPixels(Whole()));
}

Color Texture::Sample(float u, float v) const {
    const Vec2 last = Size() - 1.0f;
    // Pixel centres lie at halves: 4 pixels at u = 0.5 give 1.5, an even mix of pixels 1 and 2.
    // The clamp extends the edge pixels outwards, whatever Repeats says.
    const Vec2 point = glm::clamp(Vec2(u, v) * Size() - 0.5f, Vec2(0), last);
    const glm::ivec2 low(point);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const Vec2 weight = point - Vec2(low);

    const auto row = [&](int y) { return Lerp(PixelAt(low.x, y).ToColor(), PixelAt(high.x, y).ToColor(), weight.x); };
    return Lerp(row(low.y), row(high.y), weight.y);
}

void Texture::Reset(int width, int height) {
    // Transparent throws on a bad size before Take changes anything.
    Take(Transparent(width, height));
}

bool Texture::Assign(std::span<const std::uint8_t> bytes) {
    // Decoded at once and the bytes not kept, so ReleaseIdle passes this picture by.
    auto picture = DecodePicture(bytes);
    if (picture) Take(std::move(*picture));
    return picture.has_value();
}

void Texture::WritePng(const std::filesystem::path& file) const {
    WritePngFile(file, width_, height_, Pixels());
}

void Texture::SetRepeats(bool repeats) {
    if (std::exchange(repeats_, repeats) != repeats) LeaveDriver();
}

void Texture::Take(Picture picture) {
    width_ = picture.width;
    height_ = picture.height;
    pixels_ = std::move(picture.pixels);
    Conform(pixels_);
    encoded_ = std::vector<std::uint8_t>();
    // A sheet survives Reset, which brings no pixels, but becomes a plain texture when Assign
    // brings some.
    sheet_ = sheet_ && pixels_.empty();
    patches_ = {};
    gpu_.reset();
}

std::vector<Color32> Texture::Recover() const {
    if (sheet_) return ReadPixels(Whole());

    auto picture = DecodePicture(encoded_);
    // Bytes that do not decode to the texture's own size give blank pixels, so the count still
    // matches the texture.
    const bool fits = picture && picture->width == width_ && picture->height == height_;
    std::vector<Color32> pixels = fits ? std::move(picture->pixels) : std::vector<Color32>(Whole().Count());
    Conform(pixels);
    return pixels;
}

bool Texture::Encloses(PixelRect block) const {
    // Subtracting from the side cannot overflow, where x + width could: x = 1 with the largest int
    // as width is refused.
    return block.x >= 0 && block.y >= 0 && block.width >= 0 && block.height >= 0 && block.width <= width_ - block.x &&
           block.height <= height_ - block.y;
}

void Texture::Require(PixelRect block) const {
    if (!Encloses(block)) throw RangeError("The block of pixels lies outside the texture");
}

void Texture::Conform(std::span<Color32> pixels) const {
    if (format_ == TextureFormat::RGB24) {
        for (Color32& pixel : pixels) pixel.a = 255;
    }
}

void Texture::Require(PixelRect block, size_t pixelCount) const {
    Require(block);
    if (pixelCount != block.Count()) throw ArgumentError("The number of pixels does not match the block");
}

void Texture::MarkChanged(PixelRect block) {
    // Without this, an empty rectangle at the origin would stretch the union to (0, 0). Later
    // blocks widen it: 2 x 2 at (0, 0) and at (4, 4) give one of 6 x 6.
    if (changed_.Count() == 0) changed_ = block;

    const int left = std::min(changed_.x, block.x), bottom = std::min(changed_.y, block.y);
    const int right = std::max(changed_.x + changed_.width, block.x + block.width);
    const int top = std::max(changed_.y + changed_.height, block.y + block.height);
    changed_ = {left, bottom, right - left, top - bottom};
}

void Texture::LeaveDriver() {
    // Must come before the reset: ReadPixels downloads what only the driver holds, and the patch
    // keeps it.
    if (gpu_ && sheet_) patches_.Add(Whole(), ReadPixels(Whole()));
    gpu_.reset();
}

void Texture::LeaveDriverAll() {
    ForEachLiving([](Texture& texture) { texture.LeaveDriver(); });
}

}  // namespace Engine
