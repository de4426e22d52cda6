/*
 * Asks SDL about an on-screen keyboard once its video subsystem runs.
 */
#include "platform/engine/input/screen_keyboard.h"

#include <SDL.h>

namespace Engine {

bool ScreenKeyboard::IsSupported() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

}  // namespace Engine
