#include "toolkit/graphics/optimized_filled_image.h"

#include "platform/engine/graphics/geometry.h"
#include "toolkit/graphics/visible_change.h"
#include "toolkit/sprites/sprite_extension.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

constexpr Rect WHOLE{0, 0, 1, 1};

}  // namespace

void OptimizedFilledImage::FillData::Update(const OptimizedFilledImage& image) {
    if (image.GetFillMethod() == FillMethod::Radial) return;

    const int axis = image.GetFillMethod() == FillMethod::Horizontal ? 0 : 1;
    range_ = image.Area().Size()[axis];
    if (range_ <= 0) {
        ratio_ = 0;
        return;
    }

    const float low = image.borderMin_[axis] / range_, high = image.borderMax_[axis] / range_;
    ratio_ = low + (1 - high - low) * image.FillAmount();
    if (image.pixelPerfect_) ratio_ = (std::floor(start_ + ratio_ * range_) - start_) / range_;
}

void OptimizedFilledImage::SetBorderMin(Vec2 border) {
    if (StoreVisibleChange(borderMin_, border)) MarkMeshDirty();
}

void OptimizedFilledImage::SetBorderMax(Vec2 border) {
    if (StoreVisibleChange(borderMax_, border)) MarkMeshDirty();
}

void OptimizedFilledImage::SetPixelPerfect(bool value) {
    if (std::exchange(pixelPerfect_, value) != value) MarkMeshDirty();
}

const OptimizedFilledImage::FillData& OptimizedFilledImage::Fill() {
    fill_.Update(*this);
    return fill_;
}

void OptimizedFilledImage::OnSpriteChanged(const Shared<Sprite>& sprite) {
    uvRect_ = SpriteExtension::GetUVRect(sprite, false);
}

void OptimizedFilledImage::OnPopulateMeshMainProcess(const Translator& translator, const RectTransform& rectTrans,
                                                     const Shared<Sprite>& sprite, Mesh& toFill) {
    if (GetFillMethod() == FillMethod::Radial) {
        return OptimizedImage::OnPopulateMeshMainProcess(translator, rectTrans, sprite, toFill);
    }
    if (FillAmount() <= 0) return;

    const Rect part = FillAmount() < 1 ? FilledPart(Fill().Ratio()) : WHOLE;
    AddUprightQuad(toFill, PartOf(translator.Span(rectTrans.Size()), part), PartOf(uvRect_, part));
}

Rect OptimizedFilledImage::FilledPart(float ratio) const {
    if (FillOrigin() != 0 && FillOrigin() != 1) return WHOLE;

    const float start = FillOrigin() == 0 ? 0 : 1 - ratio;
    return GetFillMethod() == FillMethod::Horizontal ? Rect{start, 0, ratio, 1} : Rect{0, start, 1, ratio};
}

}  // namespace Ext::Quelt3D::UI
