/*
 * Fills a tour pack's cover and type badge from one record. A cover given by path goes to the CDN
 * loader, one given as a sprite is set at once, and both fall back to the same default sprite.
 */
#include "screens/labels/tour_pack_info.h"

#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Common {

namespace Cdn = Ext::Quelt3D::Cdn;

void TourPackTypeInfoLabel::SetLabel(TourPackType type) {
    // Standard gives index 0 and Extra index 1, applied across the whole list of components.
    IndexableComponent::SetIndexIterate(packTypeIndexableComponent, static_cast<int>(type));
}

void TourPackInfo::SetInfo(const Data& data) {
    if (data.imagePath) {
        SetPackImage(data.imagePath);
    } else {
        SetPackImage(data.imageSprite);
    }
    if (tourPackTypeInfoLabel) tourPackTypeInfoLabel->SetLabel(data.tourPackType);
}

void TourPackInfo::SetPackImage(const Shared<Path>& path) {
    if (!path) {
        SetPackImage(DefaultSprite());
        return;
    }
    Cdn::UI::WWWManagedUI::SetCdnSprite(packImage, path, {}, {}, /*autoSize=*/true, /*autoEnabled=*/true,
                                        DefaultSprite());
}

void TourPackInfo::SetPackImage(const Shared<Engine::Sprite>& sprite) {
    // Cancelled first, since a download still running for this image could otherwise replace the
    // new sprite when it ends.
    Cdn::WWWManaged::Cancel(packImage.Get());
    packImage->SetSprite(sprite ? sprite : DefaultSprite());
    packImage->SetEnabled(true);
}

Shared<Engine::Sprite> TourPackInfo::DefaultSprite() const {
    // Null without a cache, in which case the cover has no fallback sprite.
    return packImageCache ? packImageCache->SpriteAt(0) : nullptr;
}

}  // namespace Program::View::Common
