#pragma once

#include "content/game/game_result.h"
#include "screens/result/result_view.h"

namespace Program::Presents::Helper {

/// Writes the header and the pages that the current mode has. A tour play also chooses the background.
void FillResultPages(View::Content::ResultView& view, const Model::Service::Content::Game::Result& result);

}  // namespace Program::Presents::Helper
