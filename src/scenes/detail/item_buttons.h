#pragma once

#include "platform/engine/scene/builder.h"
#include "screens/detail/game_item_button.h"

namespace Program {

/// "Item0" over "Item1", filling the node. The holder's title is left to the caller.
View::Content::PlayDetailPage::GameItemHolder& BuildItemButtons(Engine::Builder node);

}  // namespace Program
