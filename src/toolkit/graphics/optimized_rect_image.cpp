/*
 * Turns an offset, scale and pivot, given in shares of the sprite, into a texture window and draws
 * one quad with it in Simple mode. Changed settings recompute the window and mark the mesh dirty
 * if it moved, while a sprite change recomputes it without marking.
 */
#include "toolkit/graphics/optimized_rect_image.h"

#include "platform/engine/graphics/geometry.h"
#include "toolkit/graphics/visible_change.h"
#include "toolkit/sprites/sprite_extension.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

void OptimizedRectImage::SetUvOffset(Vec2 offset) {
    if (StoreVisibleChange(uvOffset_, offset)) UpdateUvRect();
}

void OptimizedRectImage::SetUvScale(Vec2 scale) {
    if (StoreVisibleChange(uvScale_, scale)) UpdateUvRect();
}

void OptimizedRectImage::SetUvPivot(Vec2 pivot) {
    if (StoreVisibleChange(uvPivot_, pivot)) UpdateUvRect();
}

void OptimizedRectImage::SetUv(Vec2 uvOffset, Vec2 uvScale) {
    uvOffset_ = uvOffset;
    uvScale_ = uvScale;
    UpdateUvRect();
}

void OptimizedRectImage::OnUpdateUvRect(const Shared<Sprite>& sprite, bool rebuild) {
    spriteUvRect_ = SpriteExtension::GetUVRect(sprite, false);

    // The pivot shares out what the scale leaves over: scale 0.5 with pivot 0.5 starts the window
    // at 0.25 and ends it at 0.75, before the offset moves it.
    const Vec2 corner = uvOffset_ + (1.0f - uvScale_) * glm::clamp(uvPivot_, 0.0f, 1.0f);
    const Rect window = PartOf(spriteUvRect_, {corner.x, corner.y, uvScale_.x, uvScale_.y});
    // The exchange stands first, so the new window is stored even when `rebuild` is false.
    if (std::exchange(currentUvRect_, window) != window && rebuild) MarkMeshDirty();
}

void OptimizedRectImage::OnPopulateMeshMainProcess(const Translator& translator, const RectTransform& rectTrans,
                                                   const Shared<Sprite>& sprite, Mesh& toFill) {
    if (!sprite || GetMode() != Mode::Simple) {
        return OptimizedImage::OnPopulateMeshMainProcess(translator, rectTrans, sprite, toFill);
    }
    AddUprightQuad(toFill, translator.Span(rectTrans.Size()), currentUvRect_);
}

}  // namespace Ext::Quelt3D::UI
