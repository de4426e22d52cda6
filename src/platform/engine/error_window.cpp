#include "platform/engine/error_window.h"

#include <SDL.h>

namespace Engine {

void ShowErrorWindow(const std::string& title, const std::string& text) {
    // It needs no SDL_Init, and fails quietly without a display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine
