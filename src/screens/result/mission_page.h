/*
 * Shows the outcome of a tour stage's mission through texts, a condition holder and a switch
 * between two looks. The caller fills the texts and the conditions, then picks the look with
 * SetClear; the class itself does not work out whether the mission was met.
 */
#pragma once

#include "screens/tour/tour_condition_holder.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Result {

/// Tells whether a tour play has met its stage's mission.
class MissionPage : public Common::ManagedUIComponent {
public:
    using Conditions = TourPlay::TourPlayUnit::TourConditionHolder;

    // Set by the scene.
    Ref<Engine::Text> tourText, stageText, resultText, failed;
    Ref<Conditions> condition;
    Ref<Common::IndexableComponent> clearOrFail;  ///< 0 failed, 1 cleared.

    void SetTourText(std::string_view text) { Elements::SetText(tourText, text); }
    void SetStageText(std::string_view text) { Elements::SetText(stageText, text); }
    void SetResultText(std::string_view text) { Elements::SetText(resultText, text); }
    void SetFailedText(std::string_view text) { Elements::SetText(failed, text); }

    void SetClear(bool isCleared) { SetIndex(isCleared ? 1 : 0); }
    // Unlike SetClear this takes a raw index, which has to be one of those clearOrFail knows.
    void SetIndex(int index) { clearOrFail->SetIndex(index); }
    const Ref<Conditions>& Condition() const { return condition; }
};

}  // namespace Program::View::Content::Result
