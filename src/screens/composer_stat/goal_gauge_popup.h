#pragma once

#include "screens/reward/reward_base_popup.h"

namespace Ext::Quelt3D {
class ProgressTimer;
}

namespace Program::View::Pop::Content {

/// A gauge that moves towards a goal.
class GoalGaugePopup : public RewardBasePopup {
public:
    struct Params : RewardBasePopup::Params {
        int start = 0, added = 0, max = 0;
    };

    // Set by the scene.
    Ref<Engine::Text> current, max;
    Ref<Engine::Image> gauge;
    Ref<Ext::Quelt3D::ProgressTimer> timer;  ///< Each build deactivates its node; the opening clip starts it.

protected:
    void OnBuild() override;
    void LateEachFrame() override { UpdateGauge(); }

private:
    void UpdateGauge();
};

}  // namespace Program::View::Pop::Content
