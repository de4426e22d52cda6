#pragma once

#include "platform/engine/scene/builder.h"

namespace Program::View::Pop {
class PricedPopup;
}

namespace Program {

/// The purchase question, and the popups that ask for a nickname and confirm it.
void RegisterPricedPopups();

/// Builds a priced question of `lines` lines around `popup`. Gives the column of its body, which the panel grows with:
/// a child added to it says its height with a LayoutElement.
Engine::Builder BuildPricedFrame(Engine::Builder root, View::Pop::PricedPopup& popup, int lines = 1);

}  // namespace Program
