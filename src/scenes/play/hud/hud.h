#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Content::Ingame::Play {
class GameUI;
}

namespace Program {

/// The heads-up display, with the parts of every layout. `root` must be the design area, since touches are tested
/// against the pause box in its space.
View::Content::Ingame::Play::GameUI& BuildHud(Engine::Builder root);

}  // namespace Program
