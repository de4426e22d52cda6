/*
 * Draws the uv window of a texture as one quad, and takes its preferred size from the pixels which
 * that window covers.
 */
#include "platform/engine/graphics/raw_image.h"

namespace Engine {

void RawImage::SetUvArea(Rect area) {
    if (std::exchange(uvArea_, area) != area) MarkMeshDirty();
}

void RawImage::UseNativeSize() {
    if (texture_) Resize(NativeSize());
}

void RawImage::BuildMesh(Mesh& mesh) {
    mesh.AddQuad(Area(), GetColor(), uvArea_);
}

Vec2 RawImage::NativeSize() const {
    return texture_ ? glm::round(texture_->Size() * Vec2(uvArea_.width, uvArea_.height)) : Vec2();
}

}  // namespace Engine
