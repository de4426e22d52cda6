/*
 * Goes to SDL's clipboard once its video subsystem runs and to a string of the process until then;
 * the choice is made anew on each call, so text kept earlier is not carried over.
 */
#include "platform/engine/input/clipboard.h"

#include <memory>

#include <SDL.h>

#include "platform/runtime/log.h"

namespace Engine {
namespace {

std::string& OwnText() {
    static std::string text;
    return text;
}

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::Text() {
    if (!HasSystemClipboard()) return OwnText();

    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void Clipboard::SetText(std::string_view text) {
    if (!HasSystemClipboard()) {
        OwnText() = text;
        return;
    }
    // SDL needs a terminated string, which a string_view does not promise, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
        Log::Warning(std::string("The clipboard could not be written: ") + SDL_GetError());
    }
}

}  // namespace Engine
