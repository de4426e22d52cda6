/*
 * Spreads one graphic's colour to its followers. Late in each frame that colour is compared with
 * prevColor_, the last one spread, and only a visible difference leads to UpdateColor, which
 * recolours one list and marks the meshes of the other.
 */
#include "toolkit/animation/color_animation.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/graphic.h"
#include "toolkit/graphics/visible_change.h"

namespace Ext::Quelt3D::UI {

using Engine::Color;

Color ColorAnimation::GetColor() const {
    return graphic ? graphic->GetColor() : Color::Black();
}

void ColorAnimation::SetColor(Color color) {
    SetColor(graphic, color);
    UpdateColor();
}

void ColorAnimation::SetColor(const GraphicRef& target, Color color) const {
    // With alphaOnly, a red target given blue at alpha 0.5 stays red and takes the 0.5.
    if (target) target->SetColor(alphaOnly ? target->GetColor().WithAlpha(color.a) : color);
}

void ColorAnimation::UpdateColor() {
    if (!graphic) return;

    prevColor_ = graphic->GetColor();
    UpdateColorFollowers(colorFollowers, prevColor_);
    UpdateVertexFollowers(updateFollowers);
}

void ColorAnimation::UpdateColorFollowers(std::span<const GraphicRef> graphics, Color color) const {
    for (const GraphicRef& follower : graphics) SetColor(follower, color);
}

void ColorAnimation::UpdateVertexFollowers(std::span<const GraphicRef> graphics) const {
    for (const GraphicRef& follower : graphics) {
        if (follower) follower->MarkMeshDirty();
    }
}

void ColorAnimation::LateEachFrame() {
    if (!isAutoUpdate || (graphic && !VisiblyDiffers(graphic->GetColor(), prevColor_))) return;

    if (dependAnimation) {
        const bool playing = dependAnimation->IsPlaying();
        const bool wasPlaying = std::exchange(isDependAnimLastFrame_, playing);
        // prevColor_ keeps its old value here, so a difference that lasts is copied in the next
        // frame.
        if (wasPlaying && !playing) return;
    }
    UpdateColor();
}

}  // namespace Ext::Quelt3D::UI
