#pragma once

/// The keyboard that a phone draws over the lower part of the screen while text is typed.
namespace Engine::ScreenKeyboard {

/// False on a desktop, whose keyboard covers nothing, and before the window opens, as in the headless test driver.
bool IsSupported();

}  // namespace Engine::ScreenKeyboard
