/*
 * Grades a touch by trying the tiers' windows from the best down.
 */
#include "play/judging/judgement_formula_data.h"

#include <algorithm>

namespace Program::View::Content::Ingame::Play {

void JudgementFormulaData::UpdateMaxValue() {
    maxValueF_ = maxValueR_ = 0;
    for (const Unit& unit : units_) {
        maxValueF_ = std::max(maxValueF_, unit.front);
        maxValueR_ = std::max(maxValueR_, unit.rear);
    }
}

Judgement JudgementFormulaData::GetJudgement(float deltaSec, float posRate) const {
    for (int index = static_cast<int>(units_.size()) - 1; index >= 0; --index) {
        // Units start at Tier1, so index 3 is Tier4.
        if (Contains(index, deltaSec, posRate)) return static_cast<Judgement>(index + 1);
    }
    return Judgement::None;
}

bool JudgementFormulaData::Contains(int index, float deltaSec, float posRate) const {
    const Unit& unit = units_.at(index);
    // The late edge is excluded and the early one included, so a window of 0 and 0 holds nothing,
    // not even a delta of 0.
    const bool inTime = unit.NegativeRear() < deltaSec && deltaSec <= unit.front;
    const bool inPlace = unit.posRate < 0 || posRate <= unit.posRate;
    return inTime && inPlace;
}

}  // namespace Program::View::Content::Ingame::Play
