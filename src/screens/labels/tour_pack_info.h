#pragma once

#include <vector>

#include "net/cdn/www_file.h"
#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Ext::Quelt3D::UI {
class SpritesComponent;
}

namespace Program::View::Common {

/// Also the index of the badge's looks.
enum class TourPackType { Standard, Extra };

class TourPackTypeInfoLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<IndexableComponent>> packTypeIndexableComponent;

    void SetLabel(TourPackType type);
};

/// A tour pack's cover with the badge of its type.
class TourPackInfo : public ManagedUIComponent {
public:
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;

    struct Data {
        TourPackType tourPackType = TourPackType::Standard;
        Shared<Path> imagePath = {};
        Shared<Engine::Sprite> imageSprite = {};  ///< Counts only without a path.
    };

    // Set by the scene.
    Ref<Engine::Image> packImage;
    Ref<Ext::Quelt3D::UI::SpritesComponent> packImageCache;  ///< Its first sprite is the default cover.
    Ref<TourPackTypeInfoLabel> tourPackTypeInfoLabel;

    void SetInfo(const Data& data);

    // Null, and a download that fails, show the default cover. Each supersedes a download under way.
    void SetPackImage(const Shared<Path>& path);
    void SetPackImage(const Shared<Engine::Sprite>& sprite);

    Shared<Engine::Sprite> DefaultSprite() const;
};

}  // namespace Program::View::Common
