/*
 * Converts the screen's safe area from pixels to design units and fits a rectangle to it, while a
 * second element type applies the inverse scale to cancel that fit.
 */
#include "toolkit/layout/responsive_safe_area.h"

#include "toolkit/engine/screen_area.h"
#include "toolkit/engine/transform_helpers.h"

namespace Ext::Quelt3D::UI {

Engine::Rect ResponsiveSafeArea::CalcWithScreen(const Engine::Rect& safeAreaRect) {
    return QueltExtension::GetCalculatedSafeAreaRect(safeAreaRect, ViewportAreaSize());
}

void ResponsiveSafeArea::UpdateSafeArea(const Engine::Rect& safeAreaRect, Engine::Vec2 baseSize) {
    float scale = QueltExtension::GetScaleOfAreaSize(safeAreaRect.Size(), baseSize);
    // Zero sizes can make the scale 0/0, which would spoil the transform.
    if (std::isnan(scale)) scale = 1;

    Engine::RectTransform& rect = GetRectTransform();
    if (setActualSize) {
        // A safe width of 800 at scale 0.5 becomes 1600; a zero scale must not divide.
        rect.SetSizeDelta(safeAreaRect.Size() / (scale == 0 ? 1 : scale));
        QueltExtension::SetSize(rect, {1, 1});
    } else {
        rect.SetAnchoredPosition(safeAreaRect.Min());
        rect.SetSizeDelta(safeAreaRect.Size());
        QueltExtension::SetSize(rect, {scale, scale});
    }
}

void ResponsiveSafeArea::OnResize() {
    UpdateSafeArea(CalcWithScreen(QueltExtension::ScreenSafeAreaRect()), ViewportAreaSize());
}

void ResponsiveScale::OnResize() {
    const float inverse = 1 / SafeAreaScale();
    // An axis that is not chosen is set to 1, not left as it was.
    GetTransform().SetLocalScale({horizontal ? inverse : 1, vertical ? inverse : 1, 1});
}

}  // namespace Ext::Quelt3D::UI
