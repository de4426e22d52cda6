#pragma once

#include "screens/labels/tour_pack_info.h"

namespace Ext::Quelt3D::UI {
class SoftMaskElements;
}

namespace Program::View::Content::Lobby::SelectTourPageUnit {

using Common::TourPackType;

/// A pack's cover, under a padlock while the pack is locked.
class SelectTourLabel : public Common::ManagedUIComponent {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;

    struct Data {
        bool isOpend = false;
        Shared<Engine::Sprite> packImage = {};
        Shared<Path> packImagePath = {};  ///< Counts only without a sprite.
        TourPackType tourPackTypeData = TourPackType::Standard;
    };

    // Set by the scene.
    Ref<Engine::Image> packImage;
    Ref<SharedStatus> lockedStatus;                          ///< Optional.
    Ref<Ext::Quelt3D::UI::SpritesComponent> packImageCache;  ///< Its first sprite is the default cover.
    Ref<Engine::Image> reflectionImage;                      ///< Optional.
    Ref<Ext::Quelt3D::UI::SoftMaskElements> reflectionMaskElems;

    const Ref<Ext::Quelt3D::UI::SoftMaskElements>& ReflectionMaskElems() const { return reflectionMaskElems; }

    void SetLabel(const Data& data);

    // Null, and a download that fails, show the default cover. Each supersedes a download under way.
    void SetPackImage(const Shared<Engine::Sprite>& sprite);
    void SetPackImageAsync(const Shared<Path>& path);

    void SetReflectionImage(const Shared<Engine::Sprite>& sprite);

private:
    void Reflect();
};

}  // namespace Program::View::Content::Lobby::SelectTourPageUnit
