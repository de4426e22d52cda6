#pragma once

#include "foundation/text/grouped_numbers.h"
#include "screens/labels/sampled_effect.h"
#include "toolkit/components/indexable_component.h"
#include "views/widgets/icon_label.h"
#include "views/widgets/indexable_button.h"

namespace Program::View::Content::PianoInventory {

/// Buys a piano's next level. Its index is 1 while the player can pay for that, and it can be pressed either way.
class PianoUpgradeButton : public Common::WithSampledEffect<Common::IndexableButton> {
public:
    /// Also the index of the looks.
    enum class State { Disable, Activated };

    // Set by the scene.
    Ref<Common::IconLabel> iconLabel;
    std::vector<Ref<Common::IndexableComponent>> indexableStates;

    void SetPrice(int gold) { iconLabel->SetText(Ext::String::StringExtension::ToCommaSeparatedStringI(gold)); }
    void SetState(State state) {
        Common::IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
    }
};

}  // namespace Program::View::Content::PianoInventory
