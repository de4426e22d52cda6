/*
 * Draws upgrade progress as a bar with a tail and as a pair of numbers.
 */
#include "screens/labels/piano_gauge.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Common {

void PianoGauge::SetState(State state) {
    state_ = state;
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

void PianoGauge::SetGaugeValues(float count, int upgradeCount) {
    // Zero is handled apart to avoid dividing by it. Otherwise 3 of 12 fills 0.25, with the tail
    // at half length, and 15 of 12 stops at 1.
    const float fill = upgradeCount == 0 ? 1 : Engine::Clamp01(count / static_cast<float>(upgradeCount));
    gauge->SetFillAmount(fill);
    // A short fill has no room for the whole tail.
    if (const auto& tail = gauge->Tail()) tail->GetTransform().SetLocalScale({std::min(2 * fill, 1.0f), 1, 1});

    currentMax->SetCurrent(std::to_string(Engine::ToInt(count)));
    currentMax->SetMax(std::to_string(upgradeCount));
}

}  // namespace Program::View::Common
