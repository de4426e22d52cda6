#pragma once

#include <string>

namespace Engine {

/// Shows `text` in a window of its own and waits until the player closes it, for a failure that stops the game before
/// its own window opens: a game started from the desktop's menu has no terminal to read. Does nothing where no display
/// can show a window.
void ShowErrorWindow(const std::string& title, const std::string& text);

}  // namespace Engine
