/*
 * Puts a cached sprite on a graphic. An image takes the sprite itself, while a raw image takes the
 * texture and the uv rectangle.
 */
#include "platform/engine/graphics/image.h"
#include "platform/engine/graphics/raw_image.h"
#include "toolkit/engine/ui_extension.h"
#include "toolkit/sprites/sprite_cache.h"

namespace Ext::Quelt3D::UI::UIExtension {

void SetSprite(Engine::RawImage& imgRaw, const SpriteCache& sc) {
    imgRaw.SetTexture(sc.GetTexture());
    // The rectangle belongs to the texture set above, so the two have to change together.
    imgRaw.SetUvArea(sc.UVRect());
}

bool TrySetSprite(const GraphicRef& graphic, const Engine::Shared<SpriteCache>& sc) {
    if (!sc) return false;

    if (const auto image = graphic.As<Engine::Image>()) {
        // An image that already shows this sprite is not assigned again, yet still counts as a
        // success.
        if (image->GetSprite() != sc->GetSprite()) image->SetSprite(sc->GetSprite());
        return true;
    }
    if (const auto raw = graphic.As<Engine::RawImage>()) {
        SetSprite(*raw, *sc);
        return true;
    }
    return false;
}

}  // namespace Ext::Quelt3D::UI::UIExtension
