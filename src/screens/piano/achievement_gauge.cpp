/*
 * Maps an achievement onto a gauge's looks, icon, title, bar and numbers. SetAchievement drives
 * the separate setters, which can also be called alone. Type and state are stored as well as
 * shown, so the getters answer without asking the widgets.
 */
#include "screens/piano/achievement_gauge.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/graphics/simple_gauge.h"

namespace Program::View::Content::PianoInventory {

using Common::IndexableComponent;

void AchievementGauge::SetAchieveType(Type type) {
    type_ = type;
    IndexableComponent::SetIndexIterate(indexableTypes, static_cast<int>(type));
}

void AchievementGauge::SetState(State state) {
    state_ = state;
    IndexableComponent::SetIndexIterate(indexableStates, static_cast<int>(state));
}

void AchievementGauge::SetIconType(int index) {
    if (iconLabel) iconLabel->SetIcon(index);
}

void AchievementGauge::SetTitle(std::string_view value) {
    if (iconLabel) iconLabel->SetText(value);
}

void AchievementGauge::SetGaugeValues(float count, int targetCount) {
    // A count of 3 out of 4 fills 0.75, and 5 out of 4 is held at 1. The check for 0 also avoids a
    // division by zero.
    if (gauge) gauge->SetValue(targetCount == 0 ? 1 : Engine::Clamp01(count / static_cast<float>(targetCount)));
    if (!currentMax) return;

    // The numbers aren't clamped as the bar is: 5 out of 4 still reads 5 and 4.
    currentMax->SetCurrent(std::to_string(Engine::ToInt(count)));
    currentMax->SetMax(std::to_string(targetCount));
}

void AchievementGauge::SetAchievement(const PianoViewData::Achievement& achievement) {
    using Achievement = PianoViewData::Achievement;

    // States are matched by name and not cast, so the two enums needn't share their numbering. The
    // gauge's own values must still fit its indexed looks.
    switch (achievement.GetState()) {
        case Achievement::State::Uncompleted: SetState(State::Uncompleted); break;
        case Achievement::State::Progressing: SetState(State::Progressing); break;
        case Achievement::State::Completed: SetState(State::Completed); break;
    }
    // Any type other than Progressive is shown as Check.
    SetAchieveType(achievement.GetAchieveType() == Achievement::Type::Progressive ? Type::Progressive : Type::Check);
    SetTitle(achievement.title);
    SetIconType(achievement.iconType);
    SetGaugeValues(static_cast<float>(achievement.currentValue), achievement.targetValue);
    SetDescription(achievement.description);
}

}  // namespace Program::View::Content::PianoInventory
