#include "toolkit/graphics/gauge.h"

#include "toolkit/graphics/gauge_tail.h"

namespace Ext::Quelt3D::UI {

void Gauge::UpdateTail() {
    if (!tail) return;

    const float amount = FillAmount();
    const bool shown = alwaysShowTail || (amount > 0 && (amount < 1 || alwaysShowTailEnd));
    if (shown) {
        const FillData& fill = Fill();
        const float edge = fill.Range() * (tailForFillAmount ? amount : fill.Ratio());
        const float held = std::min(fill.Range() - tailOffsetMax, std::max(tailOffsetMin, edge));
        GaugeTail::Move(*tail, GetFillMethod(), Engine::Vec2(held));
    }
    GaugeTail::SetShown(*tail, shown);
}

}  // namespace Ext::Quelt3D::UI
