#pragma once

#include <string>
#include <string_view>

/// The system's clipboard, shared with other programs while the window is open. Before it opens, as in the headless
/// test driver, the game keeps a clipboard of its own.
namespace Engine::Clipboard {

/// UTF-8; empty when the clipboard holds no text.
std::string Text();
void SetText(std::string_view text);

}  // namespace Engine::Clipboard
