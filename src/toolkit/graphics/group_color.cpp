#include "toolkit/graphics/group_color.h"

#include "toolkit/graphics/visible_change.h"

namespace Ext::Quelt3D::UI {

void GroupColor::SetColor(Engine::Color value) {
    color = value;
    UpdateColor();
}

void GroupColor::ChangeColor(Engine::Color value) {
    if (VisiblyDiffers(color, value)) SetColor(value);
}

void GroupColor::UpdateColor() {
    isDirty_ = false;
    prevColor_ = color;
    for (const auto& target : targets) {
        if (!target) continue;
        target->SetColor(alphaOnly ? target->GetColor().WithAlpha(color.a) : color);
        target->MarkMeshDirty();
    }
}

void GroupColor::LateEachFrame() {
    if (isDirty_ || VisiblyDiffers(color, prevColor_)) UpdateColor();
}

}  // namespace Ext::Quelt3D::UI
