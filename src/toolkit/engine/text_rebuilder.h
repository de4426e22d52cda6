#pragma once

#include <vector>

#include "platform/engine/text/text.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Whenever it is enabled, has its texts ask for their glyphs again and rebuild their meshes.
class TextRebuilder : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<Engine::Text>> texts;

    std::vector<Engine::Ref<Engine::Text>>& Texts() { return texts; }

    void DoRebuild();

protected:
    void WhenEnabled() override { DoRebuild(); }
};

}  // namespace Ext::Quelt3D::UI
