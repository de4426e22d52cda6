#include "toolkit/layout/auto_resizer.h"

#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D::UI {

void AutoResizer::UpdateScreenSize() {
    if (!target || type != TYPE::Expand) return;

    const Engine::Vec2 scale = QueltExtension::CalcExpandAspectScale(target->SizeDelta());
    target->SetLocalScale({scale, 0});
}

}  // namespace Ext::Quelt3D::UI
