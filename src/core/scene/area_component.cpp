/*
 * Passes the size set by the scene to Responsive once the base class has run.
 */
#include "core/scene/area_component.h"

#include "toolkit/layout/responsive.h"

namespace Program {

void AreaComponent::WhenCreated() {
    ManagedComponent::WhenCreated();
    Ext::Quelt3D::UI::Responsive::SetViewportAreaSize(viewportAreaSize);
}

}  // namespace Program
