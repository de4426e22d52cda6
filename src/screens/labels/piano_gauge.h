#pragma once

#include "screens/labels/sampled_effect.h"
#include "toolkit/graphics/gauge.h"
#include "views/base/elements.h"
#include "views/widgets/current_max_text_label.h"

namespace Program::View::Common {

/// How far a piano is on its way to the next upgrade.
class PianoGauge : public WithSampledEffect<ManagedUIComponent> {
public:
    /// Also the index of the looks.
    enum class State { Disabled, Default, Upgradable, MaxLevel };

    // Set by the scene.
    std::vector<Ref<IndexableComponent>> indexableStates;
    Ref<Ext::Quelt3D::UI::Gauge> gauge;
    Ref<CurrentMaxTextLabel> currentMax;
    Ref<Engine::Text> maxLevelText;

    State GetState() const { return state_; }
    void SetState(State state);

    float GaugeValue() const { return gauge->FillAmount(); }
    /// An upgrade that needs nothing counts as reached.
    void SetGaugeValues(float count, int upgradeCount);
    void SetMaxUpgradeGauge() { SetGaugeValues(0, 0); }
    void SetMaxLevelText(std::string_view value) { Elements::SetText(maxLevelText, value); }

private:
    State state_ = State::Disabled;
};

}  // namespace Program::View::Common
