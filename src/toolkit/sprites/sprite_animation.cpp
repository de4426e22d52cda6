/*
 * Turns a stored index into a sprite of the list and puts it on the target and its followers.
 * Index setters and the late frame step meet in one check, which applies a sprite only when it
 * differs from the one applied last. The index is a float and may lie outside the list; it is
 * wrapped or clamped when read.
 */
#include "toolkit/sprites/sprite_animation.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/geometry.h"
#include "platform/engine/graphics/graphic.h"
#include "toolkit/engine/ui_extension.h"

namespace Ext::Quelt3D::UI {

using namespace Engine;

SpriteAnimation& SpriteAnimation::Showing(Ref<SpritesComponent> list, Ref<Graphic> graphic) {
    sprites = std::move(list);
    target = std::move(graphic);
    return *this;
}

void SpriteAnimation::SetSprites(Ref<SpritesComponent> list) {
    sprites = std::move(list);
    // Setting the same index again makes the new list's sprite show.
    SetIndex(CurrentIndex());
}

void SpriteAnimation::SetCurrentIndex(int value) {
    if (sprites && !isCircular) value = Clamp(value, 0, sprites->Last());
    if (!sprites || value != CurrentIndex()) SetIndex(value);
}

void SpriteAnimation::SetIndex(int value) {
    currentIndex = static_cast<float>(value);
    ShowCurrent();
}

float SpriteAnimation::NormalizedIndex() const {
    if (SpriteCount() <= 1) return 0;

    const auto count = static_cast<float>(SpriteCount());
    float index = isCircular ? std::fmod(currentIndex, count) : currentIndex;
    // std::fmod keeps the sign, so -1 in a list of 5 becomes 4, which is 1 when normalized.
    if (isCircular && index < 0) index += count;
    return index / (count - 1);
}

void SpriteAnimation::SetNormalizedIndex(float value) {
    if (SpriteCount() > 0) currentIndex = Clamp01(value) * static_cast<float>(sprites->Last());
}

int SpriteAnimation::CurrentSpriteIndex() const {
    if (!sprites) return -1;

    const int count = SpriteCount();
    // The remainder can be negative, hence the added count; the second remainder brings -5 in a
    // list of 5 back from 5 to 0.
    if (isCircular && count > 0) return (CurrentIndex() % count + count) % count;
    return Clamp(CurrentIndex(), 0, sprites->Last());
}

Shared<SpriteCache> SpriteAnimation::CurrentSprite() const {
    return sprites ? sprites->Item(CurrentSpriteIndex()) : nullptr;
}

void SpriteAnimation::SetPixelRange(Rect range) {
    // Calls DoUpdate directly, since ShowCurrent would skip a sprite that has not changed.
    if (std::exchange(pixelRange, range) != range) DoUpdate(CurrentSprite());
}

void SpriteAnimation::ShowCurrent() {
    // Returning here leaves prevSpriteCache_ as it was, so the pending sprite is applied by a
    // later call once updates are allowed.
    if (!sprites || !autoUpdate || (dependAnimation && !dependAnimation->IsPlaying())) return;
    if (Shared<SpriteCache> sc = CurrentSprite(); sc != prevSpriteCache_) DoUpdate(std::move(sc));
}

void SpriteAnimation::DoUpdate(Shared<SpriteCache> sc) {
    const bool valid = SpriteCache::IsValid(sc);
    const auto apply = [&](const Ref<Graphic>& graphic) {
        // Without a valid sprite the graphic keeps its old one, and only autoVisible hides it.
        if (valid) SetSprite(graphic, sc);
        if (autoVisible) SetAutoVisible(graphic, valid);
    };

    apply(target);
    for (const Ref<Graphic>& follower : followers) apply(follower);
    prevSpriteCache_ = std::move(sc);
}

void SpriteAnimation::SetSprite(const Ref<Graphic>& graphic, const Shared<SpriteCache>& sc) const {
    if (!graphic || !sc) return;

    UIExtension::TrySetSprite(graphic, sc);
    // Must come before Crop, which insets the size it finds.
    if (isAutoNativeSize) graphic->UseNativeSize();
    if (usePixelRange) Crop(*graphic, sc->UVRect());
}

void SpriteAnimation::Crop(Graphic& graphic, Rect uv) const {
    // A range with corners at 0.1 and 0.3 on an axis keeps the uv share from 0.1 to 0.7.
    UIExtension::TrySetUV(graphic, PartOf(uv, Rect::FromCorners(pixelRange.Min(), 1.0f - pixelRange.Max())));

    RectTransform& transform = graphic.GetRectTransform();
    const Vec2 inset = transform.Size() * pixelRange.Min();
    transform.SetOffsets(transform.OffsetMin() + inset, transform.OffsetMax() - inset);
}

void SpriteAnimation::SetAutoVisible(const Ref<Graphic>& graphic, bool valid) {
    if (graphic) graphic->Renderer().SetCulled(!valid);
}

}  // namespace Ext::Quelt3D::UI
