#pragma once

#include "scenes/kit/palette.h"
#include "screens/labels/composer_stat_label.h"
#include "views/widgets/common_button.h"

/// What the result and its popups are made of, beyond the kit.
namespace Program {

inline constexpr float LEVEL_DISC_SIDE = 68;

/// A level under its caption, in a disc.
View::Common::ComposerStatLabel& LevelDisc(Engine::Builder node, Engine::Color color);

/// A disc with a double rim. Gives the node back.
Engine::Builder Seal(Engine::Builder node, Engine::Color color);

View::Common::CommonButton& SkipButton(Engine::Builder node);

}  // namespace Program
