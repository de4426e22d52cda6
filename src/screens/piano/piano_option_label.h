#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Content::PianoInventory {

/// One bonus of a piano, and what the next level adds to it. Every part may be missing.
class PianoOptionLabel : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { Tier1, Tier2, Tier3 };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableStates;
    Ref<Common::IconLabel> iconLabel;
    Ref<Common::RectBox> rectBox;
    Ref<Engine::Text> bonus, upgradeBonus;
    std::vector<Ref<Engine::SizeFitter>> fitters;

    void SetState(State state);
    void SetOption(int type, std::string_view label, int value, int upgradeValue, const std::string& format);
    /// A value of 0 is not shown.
    void ModifyOption(int value, int upgradeValue, const std::string& format);

    std::string Bonus() const { return Elements::TextOf(bonus); }
    void SetBonus(std::string_view value) { Elements::SetText(bonus, value); }
    std::string UpgradeBonus() const { return Elements::TextOf(upgradeBonus); }
    void SetUpgradeBonus(std::string_view value) { Elements::SetText(upgradeBonus, value); }
    const Ref<Common::IconLabel>& IconLabel() const { return iconLabel; }

    void UpdateAlignment();

protected:
    void WhenEnabled() override { isLayoutPending_ = true; }
    void LateEachFrame() override;

private:
    bool isLayoutPending_ = false;
};

}  // namespace Program::View::Content::PianoInventory
