/*
 * Converts a value of 0..1 into the image's fill amount and then moves the tail to the fill edge.
 * Every change of value ends in UpdateFillAmount, which updates the tail last because its place is
 * read back from the image.
 */
#include "toolkit/graphics/simple_gauge.h"

#include "toolkit/graphics/gauge_tail.h"

namespace Ext::Quelt3D::UI {

void SimpleGauge::SetValue(float value) {
    value_ = Engine::Clamp01(value);
    UpdateFillAmount();
}

void SimpleGauge::ChangeValue(float value) {
    if (std::exchange(inited_, false) || Engine::Clamp01(value) != value_) SetValue(value);
}

void SimpleGauge::SetAlwaysShowTail(bool value) {
    if (std::exchange(alwaysShowTail, value) != value) UpdateTail();
}

void SimpleGauge::UpdateFillAmount() {
    const bool atAnEnd = value_ == 0 || value_ == 1;
    // With paddings of 0.1 and 0.2 the range is 0.7, so 0.5 fills 0.45, while exactly 0 and 1
    // ignore the padding.
    image->SetFillAmount(atAnEnd ? value_ : paddingStart + value_ * Range());
    UpdateTail();
}

void SimpleGauge::UpdateTail() {
    if (!tail) return;

    const bool shown = alwaysShowTail || (value_ > 0 && value_ < 1);
    const int origin = image->FillOrigin();
    if (shown && (origin == 0 || origin == 1)) {
        // Origin 1 fills from the far side, so a fill of 0.3 puts the tail at 0.7 of the size.
        GaugeTail::Move(*tail, GetFillMethod(), Size() * (origin == 0 ? FillAmount() : 1 - FillAmount()));
    }
    GaugeTail::SetShown(*tail, shown);
}

void SimpleGauge::WhenEnabled() {
    inited_ = true;
    UpdateFillAmount();
}

}  // namespace Ext::Quelt3D::UI
