#pragma once

#include <array>

#include "play/judgement.h"

namespace Program::View::Content::Ingame::Play {

/// The timing windows of one kind of note. A delta is the note's time less the touch's, so positive while early.
class JudgementFormulaData {
public:
    /// The window of one tier. With no width at all it is switched off.
    struct Unit {
        float front = 0;     ///< Seconds that a touch may come early.
        float rear = 0;      ///< Seconds that it may come late.
        float posRate = -1;  ///< Lane widths that it may lie off the lane; negative for any.

        float Front() const { return front; }
        float Rear() const { return rear; }
        float NegativeRear() const { return -rear; }
        float PosRate() const { return posRate; }
    };

    /// From `Tier1` to `Tier4`.
    using UnitArray = std::array<Unit, 4>;

    /// Call UpdateMaxValue after changing them.
    UnitArray& Units() { return units_; }
    Unit& GetUnit(int index) { return units_.at(index); }
    void UpdateMaxValue();

    /// The largest early and late window.
    float MaxValueF() const { return maxValueF_; }
    float MaxValueR() const { return maxValueR_; }
    float NegativeMaxValueR() const { return -maxValueR_; }

    /// The best tier whose window holds the touch, or `None`.
    Judgement GetJudgement(float deltaSec, float posRate) const;
    bool Contains(int index, float deltaSec, float posRate) const;
    bool IsMiss(float deltaSec) const { return deltaSec < -maxValueR_; }

private:
    UnitArray units_;
    float maxValueF_ = 0, maxValueR_ = 0;
};

}  // namespace Program::View::Content::Ingame::Play
