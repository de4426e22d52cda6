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

int currentContext = 0;

}  // namespace

GpuTexture::GpuTexture(const Texture& texture)
    : context_(currentContext), mipmapped_(std::max(texture.Width(), texture.Height()) <= MAX_MIPMAPPED_SIDE) {
    const GLint wrap = texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GpuTexture::~GpuTexture() {
    if (context_ == currentContext) glDeleteTextures(1, &name_);
}

void GpuTexture::Bind(Texture& texture) {
    if (!texture.gpu_ || texture.gpu_->context_ != currentContext) {
        texture.gpu_ = std::make_unique<GpuTexture>(texture);
        texture.changed_ = texture.written_;
    }

    glBindTexture(GL_TEXTURE_2D, texture.gpu_->name_);
    if (texture.changed_.width == 0) return;

    texture.gpu_->Upload(texture, std::exchange(texture.changed_, {}));
    if (!texture.backingFile_.empty()) texture.pixels_ = std::vector<Color32>();
}

void GpuTexture::ForgetAll() {
    ++currentContext;
}

void GpuTexture::Upload(const Texture& texture, PixelRect block) const {
    static std::array<Color32, Texture::MAX_SIDE * 8> band;
    const Color32* pixels = texture.Pixels().data();
    const int bandRows = static_cast<int>(band.size()) / block.width;

    for (int done = 0; done < block.height; done += bandRows) {
        const int rows = std::min(bandRows, block.height - done);
        Color32* out = band.data();
        for (int row = 0; row < rows; ++row) {
            const Color32* in = pixels + (block.y + done + row) * texture.Width() + block.x;
            for (const Color32* end = in + block.width; in != end; ++in)
                *out++ = in->a == 255 ? *in : Premultiplied(*in);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y + done, block.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
