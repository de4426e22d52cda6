#pragma once

#include "platform/engine/scene/builder.h"
#include "screens/tour/tour_condition_holder.h"

namespace Program {

inline constexpr Engine::Vec2 STAGE_CARD_SIZE{928, 392};

/// The cell of the tour's paged list.
void BuildStageCard(Engine::Builder root);

/// A "Title" over two conditions, "Row0" and "Row1", as wide as the node and 96 units high.
View::Content::TourPlay::TourPlayUnit::TourConditionHolder& BuildMissionPanel(Engine::Builder node);

}  // namespace Program
