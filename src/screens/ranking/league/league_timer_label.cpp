/*
 * Keeps the gauge in step with the countdown: each timer update runs the base class's work first,
 * then copies Progress() into the gauge.
 */
#include "screens/ranking/league/league_timer_label.h"

#include "platform/engine/graphics/image.h"

namespace Program::View::Content::Ranking::League {

float LeagueTimerLabel::Gauge() const {
    return gauge ? gauge->FillAmount() : 0;
}

void LeagueTimerLabel::SetGauge(float fill) {
    if (gauge) gauge->SetFillAmount(fill);
}

void LeagueTimerLabel::OnUpdateTimer() {
    TimerLabel::OnUpdateTimer();
    SetGauge(Progress());
}

}  // namespace Program::View::Content::Ranking::League
