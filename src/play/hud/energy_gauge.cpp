/*
 * Spreads one energy value over the main gauge and the additional ones, and chooses the run of
 * frames for a state. The base class hands a value to CheckForFill and OnFillGauge, and both get
 * each segment's fill from FillOf, so what is compared is what was set. The ranges decide which
 * part of the value belongs to which segment. Playing and seeking go to the base for the main
 * gauge, then to the additional ones.
 */
#include "play/hud/energy_gauge.h"

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/sprites/sprite_animated_gauge.h"

namespace Program::View::Content::Ingame::Play::Unit {

std::string EnergyGauge::SpriteAnimData::ToString() const {
    return Engine::Format("start:{0}, count:{1}, speed:{2}, loop:{3}", start, count, speed, loop);
}

void EnergyGauge::SetState(State state) {
    // currentAnim_ is null until the first call, so Normal is applied once even though state_
    // already starts with it.
    if (state == state_ && currentAnim_) return;

    const SpriteAnimData* animation = GetAnimation(state);
    // Checked before anything is stored, so a throw leaves the state and the frames as they were.
    if (!animation) throw Engine::Error("The energy gauge has no such state");

    state_ = state;
    currentAnim_ = animation;
    gauge->SetAnimationStart(animation->start);
    gauge->SetAnimationCount(animation->count);
    gauge->SetOneFrameSeconds(animation->speed);
    gauge->SetLoop(animation->loop);
    if (autoAnimate) Play();
}

const EnergyGauge::SpriteAnimData* EnergyGauge::GetAnimation(State state) const {
    switch (state) {
        case State::Normal: return &normalAnim;
        case State::Fever: return &feverAnim;
    }
    return nullptr;
}

EnergyGauge::GaugeRef EnergyGauge::GetAdditionalGauge(int32_t index) const {
    return Ext::Quelt3D::EntryAt(additionalGauges, index);
}

float EnergyGauge::ExtractSubValue(int32_t segment, float value) const {
    if (!HasRange(segment)) return segment == 0 ? value : 0;

    // Each range begins where the one before ends. With ends at 100 and 150, a value of 120 gives
    // 1.2 for segment 0 and (120 - 100) / 50 = 0.4 for segment 1.
    const double from = segment == 0 ? 0 : ranges[segment - 1].dest;
    const double width = ranges[segment].dest - from;
    // A range without width would divide by zero, so it counts as empty.
    return width == 0 ? 0 : static_cast<float>((value - from) / width);
}

float EnergyGauge::ToSubFillAmount(int32_t segment, float subValue) const {
    return HasRange(segment) ? ranges[segment].fill * subValue : subValue;
}

int32_t EnergyGauge::GetTailIndex(float value) const {
    int32_t tail = 0;
    // Moves on only from a full segment to one that has begun. With ends at 100 and 150, a value
    // of 100 keeps the tail in segment 0, and 120 puts it in segment 1.
    while (tail + 1 < GetTotalGaugeCount() && ExtractSubValue(tail, value) >= 1 &&
           ExtractSubValue(tail + 1, value) > 0) {
        ++tail;
    }
    return tail;
}

bool EnergyGauge::CheckForFill(float value) const {
    for (int32_t segment = 0; segment < GetTotalGaugeCount(); ++segment) {
        const GaugeRef part = GetGauge(segment);
        // One segment that differs is enough to have them all filled again.
        if (part && part->FillAmount() != FillOf(segment, value)) return true;
    }
    return false;
}

void EnergyGauge::OnFillGauge(float value) {
    const int32_t tail = GetTailIndex(value);
    for (int32_t segment = 0; segment < GetTotalGaugeCount(); ++segment) {
        const GaugeRef part = GetGauge(segment);
        if (!part) continue;

        part->SetFillAmount(FillOf(segment, value));
        // The other segments get null, so that the mark does not stay behind when the fill ends in
        // a new segment.
        part->GetGauge()->SetTail(segment == tail ? gaugeTail : nullptr);
    }
}

void EnergyGauge::OnPlay(bool play) {
    GameGauge::OnPlay(play);
    for (const GaugeRef& part : additionalGauges) {
        if (part) PlayFrames(part, play);
    }
}

void EnergyGauge::OnSetNormalizedTime(float value) {
    GameGauge::OnSetNormalizedTime(value);
    for (const GaugeRef& part : additionalGauges) {
        if (part) SeekFrames(part, value);
    }
}

void EnergyGauge::WhenStarted() {
    if (!currentAnim_) SetState(State::Normal);
}

// Clamped as the image clamps it, so that an unchanged value is recognised.
float EnergyGauge::FillOf(int32_t segment, float value) const {
    return Engine::Clamp01(ToSubFillAmount(segment, ExtractSubValue(segment, value)));
}

}  // namespace Program::View::Content::Ingame::Play::Unit
