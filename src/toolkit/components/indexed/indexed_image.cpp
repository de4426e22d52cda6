/*
 * Finds the image and the sprite list on the node while building, then puts the indexed sprite on
 * the image.
 */
#include "toolkit/components/indexed/indexed_image.h"

#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {

int IndexedImage::Count() const {
    return sprites ? sprites->Count() : 0;
}

void IndexedImage::WhenBuilt() {
    if (!image) image = GetNode().Get<Engine::Image>();
    if (!sprites) sprites = GetNode().Get<SpritesComponent>();
}

void IndexedImage::OnApply() {
    if (!image || !sprites) return;

    const auto entry = sprites->Item(index);
    image->SetSprite(entry ? entry->GetSprite() : nullptr);
    if (entry && autoNativeSize) image->UseNativeSize();
    // Checked after the sprite is set, so an entry without a sprite hides the element too.
    if (autoVisible) SetVisible(image->GetSprite() != nullptr);
}

}  // namespace Ext::Quelt3D::UI
