/*
 * Shows a stage's difficulty in two steps: the state is stored and switches the indexed looks,
 * then the labels combine it with a level.
 */
#include "screens/lobby/tour_info.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Lobby::MainPageUnit {

using DiffType = Common::DifficultLabel::DiffType;

namespace {

DiffType ToDiffType(TourInfo::Difficult difficult) {
    switch (difficult) {
        case TourInfo::Difficult::Normal: return DiffType::Normal;
        case TourInfo::Difficult::Technical: return DiffType::Technical;
        case TourInfo::Difficult::Master: return DiffType::Master;
        // Easy has no case of its own and lands here, as Default.
        default: return DiffType::Default;
    }
}

}  // namespace

void TourInfo::SetDifficultState(Difficult difficult) {
    difficult_ = difficult;
    Common::IndexableComponent::SetIndexIterate(indexableDifficultState, static_cast<int>(difficult));
}

// Set the state first: after Master, a level of 12 gives {Master, 12, false}, but a later change
// of state doesn't redraw the labels.
void TourInfo::SetDifficultLabels(uint32_t level, bool unknownLevel) {
    const Common::DifficultLabel::Data data{ToDiffType(difficult_), level, unknownLevel};
    for (const auto& label : difficultLabels) label->SetDifficult(data);
}

}  // namespace Program::View::Content::Lobby::MainPageUnit
