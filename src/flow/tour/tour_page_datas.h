#pragma once

#include <optional>

#include "content/tour/tour_package.h"
#include "screens/tour/tour_page_view_data.h"

/// Turns the stages of a pack into what the tour's cards and progress strip show.
namespace Program::Presents::Helper::TourPageDatas {

namespace Unit = View::Content::TourPlay::TourPlayUnit;
using Model::Service::Content::Tour;

Unit::TourCellView::State ToState(Tour::State state);
Unit::StageProgressButton::State ToProgressState(Tour::State state, bool forceLocked);

/// Gives `target` as it is unless it is null or `force` is set. Without a `focus`, the stage that the player has
/// reached is selected.
Engine::Shared<Unit::TourPageViewDatas> DoResetViewDatas(Engine::Shared<Unit::TourPageViewDatas> target,
                                                         const Tour::Package& package, const Tour::TourList& stages,
                                                         bool force, std::optional<int> focus);

}  // namespace Program::Presents::Helper::TourPageDatas
