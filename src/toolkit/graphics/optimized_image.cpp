#include "toolkit/graphics/optimized_image.h"

#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

void OptimizedImage::Translator::Update(const RectTransform& rectTrans, const Shared<Sprite>& sprite) {
    const Vec2 size = rectTrans.Size();
    const Vec2 centre = sprite ? sprite->Bounds().Centre() * Sprite::PIXELS_PER_UNIT : Vec2();
    const Vec2 shift = (rectTrans.Pivot() - 0.5f) * (size + centre);

    min_ = -shift - size / 2.0f;
    max_ = size / 2.0f - shift;
    scale_ = sprite ? 1.0f / glm::max(sprite->Bounds().Size(), 1e-6f) : Vec2(1);
}

Vec2 OptimizedImage::Translator::Translate(float x, float y) const {
    return {Lerp(min_.x, max_.x, x * scale_.x + 0.5f), Lerp(min_.y, max_.y, y * scale_.y + 0.5f)};
}

Rect OptimizedImage::Translator::Span(Vec2 reach) const {
    return Rect::FromCorners(Translate(-reach.x, -reach.y), Translate(reach.x, reach.y));
}

OptimizedImage::~OptimizedImage() {
    // An image on a node that never became active gets no WhenDestroyed.
    ReleaseRuntimeCache();
}

void OptimizedImage::SetOverrideRendering(bool value) {
    if (std::exchange(overrideRendering_, value) == value) return;
    if (!value) ChangeSprite(nullptr);
    MarkMeshDirty();
}

void OptimizedImage::SetCaches(Ref<SpritesComponent> caches) {
    if (caches == caches_) return;

    if (caches_) caches_->RebuildCacheListener().Remove({this, &OptimizedImage::OnRebuildCache});
    caches_ = std::move(caches);
    if (caches_) caches_->RebuildCacheListener().Add({this, &OptimizedImage::OnRebuildCache});
    ResetSprite();
}

int OptimizedImage::CacheCount() const {
    return caches_ ? caches_->Count() : 0;
}

Shared<SpriteCache> OptimizedImage::GetCache(int index) const {
    return caches_ ? caches_->Item(index) : nullptr;
}

bool OptimizedImage::CheckCached() {
    if (!GetNode().IsActiveInTree() && CurrentSprite() != selectedSprite_) ChangeSprite(CurrentSprite());
    return IsCached();
}

void OptimizedImage::ChangeSprite(Shared<Sprite> sprite) {
    OnSpriteChanged(sprite);
    selectedSprite_ = std::move(sprite);
}

void OptimizedImage::ResetSprite() {
    if (overrideRendering_) ChangeSprite(CurrentSprite());
}

void OptimizedImage::OnSpriteChanged(const Shared<Sprite>& sprite) {
    ReleaseRuntimeCache();
    cacheIndex_ = caches_ ? caches_->FindIndex(sprite) : -1;
    runtimeCache_ = IsCached() ? caches_->GetRuntimeCache(cacheIndex_) : SpriteRuntimeCache::Regist(sprite);
}

void OptimizedImage::ReleaseRuntimeCache() {
    if (runtimeCache_ && !IsCached()) SpriteRuntimeCache::Unregist(selectedSprite_);
    runtimeCache_ = nullptr;
}

void OptimizedImage::OnRebuildCache(bool available) {
    ResetSprite();
    if (available) MarkMeshDirty();
}

void OptimizedImage::BuildMesh(Mesh& mesh) {
    if (!overrideRendering_) return Image::BuildMesh(mesh);

    const Shared<Sprite>& sprite = CurrentSprite();
    if (sprite != selectedSprite_) ChangeSprite(sprite);
    translator_.Update(GetRectTransform(), sprite);
    OnPopulateMeshMainProcess(translator_, GetRectTransform(), sprite, mesh);
}

void OptimizedImage::OnPopulateMeshMainProcess(const Translator& translator, const RectTransform&,
                                               const Shared<Sprite>& sprite, Mesh& toFill) {
    if (!sprite || GetMode() != Mode::Simple) return Image::BuildMesh(toFill);
    if (!runtimeCache_) return;

    const auto vertices = runtimeCache_->Vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        toFill.AddVertex(translator.Translate(vertices[i].x, vertices[i].y), GetColor(), runtimeCache_->UVs()[i]);
    }

    const auto indices = runtimeCache_->Triangles();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) toFill.AddTriangle(indices[i], indices[i + 1], indices[i + 2]);
}

void OptimizedImage::AddUprightQuad(Mesh& toFill, Rect area, Rect uv) const {
    const Color32 color = GetColor();
    const int first = toFill.AddVertex({area.x, area.YMax()}, color, {uv.x, uv.YMax()});
    toFill.AddVertex(area.Max(), color, uv.Max());
    toFill.AddVertex(area.Min(), color, uv.Min());
    toFill.AddVertex({area.XMax(), area.y}, color, {uv.XMax(), uv.y});

    toFill.AddTriangle(first, first + 1, first + 2);
    toFill.AddTriangle(first + 2, first + 1, first + 3);
}

void OptimizedImage::WhenStarted() {
    if (!selectedSprite_) ResetSprite();
}

void OptimizedImage::WhenDestroyed() {
    if (caches_) caches_->RebuildCacheListener().Remove({this, &OptimizedImage::OnRebuildCache});
    ChangeSprite(nullptr);
}

}  // namespace Ext::Quelt3D::UI
