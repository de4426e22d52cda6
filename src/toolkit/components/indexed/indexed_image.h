#pragma once

#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"

namespace Ext::Quelt3D::UI {

class SpritesComponent;

/// Shows one sprite of a list; none outside it.
class IndexedImage : public IndexableUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Image> image;       ///< By default the node's own.
    Engine::Ref<SpritesComponent> sprites;  ///< By default the node's own.
    bool autoNativeSize = false;
    bool autoVisible = false;  ///< Hide this element while it has no sprite to show.

    int Count() const override;

protected:
    void WhenBuilt() override;
    void OnApply() override;
};

}  // namespace Ext::Quelt3D::UI
