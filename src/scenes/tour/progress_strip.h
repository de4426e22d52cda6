#pragma once

#include "platform/engine/scene/builder.h"
#include "screens/tour/stage_progress_list_view.h"

namespace Program {

inline constexpr float PROGRESS_STRIP_HEIGHT = 96;

/// The node takes the width of its stages, up to that of a card, and so stays centred.
View::Content::TourPlay::TourPlayUnit::StageProgressListView& BuildProgressStrip(Engine::Builder node);

}  // namespace Program
