/*
 * Keeps a copy of a texture in the driver, with premultiplied colours, and brings it up to date
 * when it is bound. Bind creates the copy on first use, lets Update send patches and changed
 * pixels through Upload, then renews the mipmaps and lets go of pixels that need not stay in
 * memory. Download goes the other way and undoes the premultiplication. A frame counter shared by
 * all copies records when each was last bound.
 */
#include "platform/engine/render/gpu_texture.h"

#include <algorithm>
#include <array>

#include <GLES3/gl3.h>

#include "platform/engine/graphics/geometry.h"

namespace Engine {
namespace {

/// Pictures up to this size are often shown much smaller, as covers and medallions are. Larger ones are backgrounds,
/// for which choosing a level would only slow a software rasteriser down.
constexpr int MAX_MIPMAPPED_SIDE = 1024;

std::uint64_t currentFrame = 0;

// Undoes premultiplication, rounding to the nearest value: 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. Alpha 0 has to leave early, as it would divide by zero.
Color32 Straight(Color32 color) {
    if (color.a == 0 || color.a == 255) return color;

    const auto undo = [alpha = color.a](int value) {
        return static_cast<std::uint8_t>(std::min((value * 255 + alpha / 2) / alpha, 255));
    };
    return {undo(color.r), undo(color.g), undo(color.b), color.a};
}

}  // namespace

GpuTexture::GpuTexture(const Texture& texture)
    : mipmapped_(std::max(texture.Width(), texture.Height()) <= MAX_MIPMAPPED_SIDE) {
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // A filter that reads mipmaps would make a texture without them incomplete, so the larger ones
    // use plain linear filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    // New storage may hold anything.
    if (texture.sheet_) Upload(texture.Whole(), std::vector<Color32>(texture.Width()).data(), 0);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &name_);
}

bool GpuTexture::Bind(Texture& texture) {
    const bool isNew = !texture.gpu_;
    if (isNew) {
        texture.gpu_ = std::make_unique<GpuTexture>(texture);
        // The constructor has just filled a sheet, so only its patches are left to send; other
        // textures go up whole.
        texture.changed_ = texture.sheet_ ? PixelRect{} : texture.Whole();
    }

    GpuTexture& copy = *texture.gpu_;
    copy.lastFrame_ = currentFrame;
    glBindTexture(GL_TEXTURE_2D, copy.name_);
    // Update stands first so that it runs for a new copy too; the other order would skip the
    // upload.
    const bool changed = Update(texture) || isNew;
    if (changed && copy.mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
    // Only after Update, which still reads the pixels.
    if (texture.sheet_ || texture.CanDecodeAgain()) texture.DropPixels();
    return changed;
}

void GpuTexture::BeginFrame() {
    ++currentFrame;
}

void GpuTexture::ForgetAll() {
    Texture::LeaveDriverAll();
}

// True when the texture has been bound since the latest BeginFrame.
bool GpuTexture::WasInLastFrame() const {
    return lastFrame_ == currentFrame;
}

// OpenGL ES reads pixels from framebuffers only, so the texture is attached to a temporary one.
// `pixels` needs room for the whole block.
void GpuTexture::Download(PixelRect block, std::span<Color32> pixels) const {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    glReadPixels(block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);

    std::ranges::transform(pixels, pixels.begin(), Straight);
}

bool GpuTexture::Update(Texture& texture) {
    const auto patches = texture.patches_.TakeAll();
    for (const auto& [block, pixels] : patches) Upload(block, pixels.data(), block.width);

    // Taking the rectangle leaves an empty one, so the next bind does not send it again. It goes
    // up after the patches and wins where they overlap.
    const PixelRect block = std::exchange(texture.changed_, {});
    if (block.Count() > 0) Upload(block, &texture.Pixels()[block.y * texture.Width() + block.x], texture.Width());
    return !patches.empty() || block.Count() > 0;
}

// Premultiplies and sends the block in bands of rows. `stride` is the distance between source rows
// in pixels; 0 repeats a single row, as the constructor does to fill a sheet. The width must be at
// least 1 and fit into the band.
void GpuTexture::Upload(PixelRect block, const Color32* pixels, int stride) {
    // Shared by all uploads, so they must not run at the same time. A block of the largest width
    // gets 8 rows per band, one of half that width 16.
    static std::array<Color32, Texture::MAX_SIDE * 8> band;
    const int bandRows = static_cast<int>(band.size()) / block.width;

    for (int done = 0; done < block.height; done += bandRows) {
        const int rows = std::min(bandRows, block.height - done);
        Color32* out = band.data();
        for (int row = 0; row < rows; ++row) {
            const Color32* in = pixels + (done + row) * stride;
            for (const Color32* end = in + block.width; in != end; ++in)
                *out++ = in->a == 255 ? *in : Premultiplied(*in);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y + done, block.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
}

}  // namespace Engine
