#include "platform/engine/graphics/texture.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/engine/graphics/picture_codec.h"
#include "platform/engine/render/gpu_texture.h"
#include "platform/runtime/error.h"

namespace Engine {
namespace {

struct NamedTextures {
    std::mutex mutex;
    std::unordered_set<Texture*> all;
};

/// Never destroyed, since textures held by other statics leave it at exit.
NamedTextures& Named() {
    static auto& named = *new NamedTextures;
    return named;
}

}  // namespace

Texture::Texture(int width, int height) {
    Reset(width, height);
}

Texture::Texture(Picture picture) {
    Take(std::move(picture));
}

Texture::~Texture() {
    if (!name_.empty()) SetName({});
}

Shared<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    auto picture = DecodePicture(bytes);
    if (!picture) return nullptr;
    return MakeShared<Texture>(std::move(*picture));
}

Shared<Texture> Texture::ReadFile(const std::filesystem::path& file) {
    auto picture = ReadPicture(file);
    if (!picture) return nullptr;
    return MakeShared<Texture>(std::move(*picture));
}

void Texture::UnloadNamed(std::string_view name) {
    const std::scoped_lock lock(Named().mutex);
    for (Texture* texture : Named().all) {
        if (texture->name_ == name) texture->Unload();
    }
}

void Texture::SetName(std::string name) {
    const std::scoped_lock lock(Named().mutex);
    name_ = std::move(name);
    if (name_.empty()) {
        Named().all.erase(this);
    } else {
        Named().all.insert(this);
    }
}

std::span<const Color32> Texture::Pixels() const {
    if (pixels_.empty()) {
        auto picture = ReadPicture(backingFile_);
        if (picture && picture->width == width_ && picture->height == height_) pixels_ = std::move(picture->pixels);
        pixels_.resize(static_cast<size_t>(width_) * height_);
    }
    return pixels_;
}

std::vector<Color32> Texture::ReadPixels(PixelRect block) const {
    Require(block);

    std::vector<Color32> result;
    result.reserve(static_cast<size_t>(block.width) * block.height);
    for (int y = block.y; y < block.y + block.height; ++y) {
        const auto row = Pixels().subspan(y * width_ + block.x, block.width);
        result.insert(result.end(), row.begin(), row.end());
    }
    return result;
}

Color32 Texture::PixelAt(int x, int y) const {
    Require({x, y, 1, 1});
    return Pixels()[y * width_ + x];
}

void Texture::WritePixels(std::span<const Color32> pixels) {
    WritePixels({0, 0, width_, height_}, pixels);
}

void Texture::WritePixels(PixelRect block, std::span<const Color32> pixels) {
    Require(block);
    if (std::ssize(pixels) != block.width * block.height) {
        throw ArgumentError("The number of pixels does not match the block");
    }

    Pixels();
    backingFile_.clear();
    for (int row = 0; row < block.height; ++row) {
        std::copy_n(pixels.data() + row * block.width, block.width,
                    pixels_.data() + (block.y + row) * width_ + block.x);
    }
    MarkChanged(block);
}

Color Texture::Sample(float u, float v) const {
    const Vec2 last = Size() - 1.0f;
    const Vec2 point = glm::clamp(Vec2(u, v) * Size() - 0.5f, Vec2(0), last);
    const glm::ivec2 low(point);
    const glm::ivec2 high = glm::min(low + 1, glm::ivec2(last));
    const Vec2 weight = point - Vec2(low);

    const auto row = [&](int y) { return Lerp(PixelAt(low.x, y).ToColor(), PixelAt(high.x, y).ToColor(), weight.x); };
    return Lerp(row(low.y), row(high.y), weight.y);
}

void Texture::Reset(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        throw ArgumentError("No texture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    Take({width, height, std::vector<Color32>(static_cast<size_t>(width) * height)});
}

bool Texture::Assign(std::span<const std::uint8_t> bytes) {
    auto picture = DecodePicture(bytes);
    if (picture) Take(std::move(*picture));
    return picture.has_value();
}

void Texture::WritePng(const std::filesystem::path& file) const {
    WritePngFile(file, width_, height_, Pixels());
}

void Texture::SetRepeats(bool repeats) {
    if (std::exchange(repeats_, repeats) != repeats) gpu_.reset();
}

void Texture::Take(Picture picture) {
    width_ = picture.width;
    height_ = picture.height;
    pixels_ = std::move(picture.pixels);
    backingFile_.clear();
    gpu_.reset();
    written_ = {0, 0, width_, height_};
}

void Texture::Require(PixelRect block) const {
    if (block.x < 0 || block.y < 0 || block.width < 0 || block.height < 0 || block.width > width_ - block.x ||
        block.height > height_ - block.y) {
        throw RangeError("The block of pixels lies outside the texture");
    }
}

void Texture::MarkChanged(PixelRect block) {
    const auto cover = [block](PixelRect& area) {
        if (area.width == 0 || area.height == 0) area = block;
        const int right = std::max(area.x + area.width, block.x + block.width);
        const int top = std::max(area.y + area.height, block.y + block.height);
        area.x = std::min(area.x, block.x);
        area.y = std::min(area.y, block.y);
        area.width = right - area.x;
        area.height = top - area.y;
    };
    cover(changed_);
    cover(written_);
}

}  // namespace Engine
