#pragma once

#include "views/widgets/timer_label.h"

namespace Program::View::Content::Ranking::League {

/// The countdown of a season, with a gauge of how much of it has run.
class LeagueTimerLabel : public Common::TimerLabel {
public:
    // Set by the scene.
    Ref<Engine::Image> gauge;  ///< Optional.

    /// From 0 to 1.
    float Gauge() const;
    void SetGauge(float fill);

protected:
    void OnUpdateTimer() override;
};

}  // namespace Program::View::Content::Ranking::League
