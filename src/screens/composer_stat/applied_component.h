#pragma once

#include "toolkit/components/indexable_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::ComposerStat {

/// A marker with one look before a gain has been applied, and another after.
class AppliedComponent : public Common::ManagedUIComponent {
public:
    /// Also the index of the looks.
    enum class State { Normal, Applied };

    // Set by the scene.
    std::vector<Ref<Common::IndexableComponent>> stateComponents;

    State GetState() const { return state_; }
    void SetState(State state) {
        state_ = state;
        Common::IndexableComponent::SetIndexIterate(stateComponents, static_cast<int>(state));
    }

private:
    State state_ = State::Normal;
};

}  // namespace Program::View::Content::ComposerStat
