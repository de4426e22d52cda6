/*
 * Shows a tour pack's cover and mirrors it in an optional reflection. SetLabel prefers a ready
 * sprite and otherwise loads from the path; with neither, the cover falls back to sprite 0 of the
 * cache.
 */
#include "screens/lobby/select_tour/select_tour_label.h"

#include "net/cdn/www_managed.h"
#include "net/cdn/www_managed_ui.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::View::Content::Lobby::SelectTourPageUnit {

namespace Cdn = Ext::Quelt3D::Cdn;

void SelectTourLabel::SetLabel(const Data& data) {
    if (data.packImage) {
        SetPackImage(data.packImage);
    } else {
        SetPackImageAsync(data.packImagePath);
    }
    if (lockedStatus) lockedStatus->SetVisible(!data.isOpend);
}

void SelectTourLabel::SetPackImage(const Shared<Engine::Sprite>& sprite) {
    // A load still pending for this image could otherwise finish later and replace the sprite set
    // here.
    Cdn::WWWManaged::Cancel(packImage.Get());
    packImage->SetSprite(sprite ? sprite : packImageCache->SpriteAt(0));
    packImage->SetEnabled(true);
    Reflect();
}

void SelectTourLabel::SetPackImageAsync(const Shared<Path>& path) {
    if (!path) {
        SetPackImage(nullptr);
        return;
    }

    Cdn::UI::WWWManagedUI::SetCdnSprite(packImage, path, {}, {this, [this](const auto&...) { Reflect(); }},
                                        /*autoSize=*/false, /*autoEnabled=*/true, packImageCache->SpriteAt(0));
    // Mirrors what the image holds right now; the callback above mirrors it again when the load
    // reports back.
    Reflect();
}

void SelectTourLabel::SetReflectionImage(const Shared<Engine::Sprite>& sprite) {
    if (!reflectionImage) return;

    reflectionImage->SetSprite(sprite);
    reflectionImage->SetEnabled(sprite != nullptr);
}

void SelectTourLabel::Reflect() {
    // A disabled cover yields null, which also disables the reflection, so no stale mirror image
    // remains.
    SetReflectionImage(packImage->IsEnabled() ? packImage->GetSprite() : nullptr);
}

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
