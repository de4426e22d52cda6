#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Content::Ingame::Play {
class GamePlayer;
}

namespace Program {

/// Puts a game player on `root`, which fills the screen, and builds its touch reader, piano skins, background and
/// track below it. The caller adds the heads-up display and the intro after them, and sets `ui` and `intro`.
Program::View::Content::Ingame::Play::GamePlayer& BuildPlayField(Engine::Builder root);

}  // namespace Program
