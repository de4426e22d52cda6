#pragma once

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {
class Box2d;
}

namespace Ext::Quelt3D::UI {

/// Stretches a rectangle to the screen's proportions, by scaling it, whenever it is enabled.
class AutoResizer : public ManagedUIComponent {
public:
    enum class TYPE { Expand };

    // Set by the scene.
    TYPE type = TYPE::Expand;
    Engine::Ref<Engine::RectTransform> target;
    Engine::Ref<Box2d> collider;  ///< The target's hit area, for the owner; the resizing ignores it.

    void UpdateScreenSize();

protected:
    void WhenEnabled() override { UpdateScreenSize(); }
};

}  // namespace Ext::Quelt3D::UI
