/*
 * Counts a number and its gauge up towards a goal, working both out afresh from the timer's
 * progress on each UpdateGauge.
 */
#include "screens/composer_stat/goal_gauge_popup.h"

#include "platform/engine/graphics/image.h"
#include "screens/composer_stat/exp_timeline.h"
#include "toolkit/tasks/progress_timer.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void GoalGaugePopup::OnBuild() {
    RewardBasePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    if (timer) timer->GetNode().SetActive(false);
    Elements::SetText(max, std::to_string(p->max));
    UpdateGauge();
}

void GoalGaugePopup::UpdateGauge() {
    const Shared<Params> p = GetParam<Params>();
    if (!p || !timer) return;

    // With start 20, added 30 and progress 0.5 this is 35; against a max of 100 the gauge then
    // stands at 0.35.
    const int value =
        Engine::ToInt<int>(timer->Progress() * static_cast<float>(p->added) + static_cast<float>(p->start));
    Elements::SetText(current, std::to_string(value));
    // Uses the whole number, so that the bar matches the text.
    gauge->SetFillAmount(View::Content::ComposerStat::ExpTimeline::RateOf(static_cast<float>(value), p->max));
}

}  // namespace Program::View::Pop::Content
