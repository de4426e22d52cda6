#pragma once

#include <vector>

#include "screens/piano/piano_view_data.h"
#include "toolkit/components/managed_component.h"
#include "views/base/elements.h"
#include "views/widgets/current_max_text_label.h"
#include "views/widgets/icon_label.h"

namespace Ext::Quelt3D::UI {
class SimpleGauge;
}

namespace Program::View::Content::PianoInventory {

/// The achievement that unlocks a piano, and how far it has come. Every part may be missing.
class AchievementGauge : public Common::ManagedUIComponent {
public:
    // Each is also the index of its looks.
    enum class Type { Check, Progressive };
    enum class State { Uncompleted, Progressing, Completed };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> indexableTypes, indexableStates;
    Ref<Common::IconLabel> iconLabel;
    Ref<Engine::Text> description;
    Ref<Ext::Quelt3D::UI::SimpleGauge> gauge;
    Ref<Common::CurrentMaxTextLabel> currentMax;

    Type GetAchieveType() const { return type_; }
    void SetAchieveType(Type type);
    State GetState() const { return state_; }
    void SetState(State state);

    /// -1 without an icon label.
    int IconType() const { return iconLabel ? iconLabel->Icon() : -1; }
    void SetIconType(int index);
    void SetTitle(std::string_view value);
    void SetDescription(std::string_view value) { Elements::SetText(description, value); }

    /// A target of 0 counts as reached.
    void SetGaugeValues(float count, int targetCount);

    void SetAchievement(const PianoViewData::Achievement& achievement);

private:
    Type type_ = Type::Check;
    State state_ = State::Uncompleted;
};

}  // namespace Program::View::Content::PianoInventory
