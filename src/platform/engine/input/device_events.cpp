/*
 * Translates SDL events into InputFeed calls, one event at a time and with no state of its own.
 * FeedDeviceEvent picks a handler by the event's type, and mouse and finger positions go through
 * the mapping to screen pixels before they are fed. One key press can count several times over: as
 * an edit, as back or a function key, and as a key finger. Whether a contact is accepted is
 * decided by InputFeed, so moves and releases are passed on unchecked.
 */
#include "platform/engine/input/device_events.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/engine/input/input.h"
#include "platform/engine/input/input_feed.h"

namespace Engine {
namespace {

// Only the left button is followed, so the mouse is a single contact and a fixed number will do.
constexpr InputFeed::Contact MOUSE{TouchSource::Mouse, 0};

// Scancodes stand for positions, so the row stays put under any layout. The index here is the key
// finger's number (Space is 5, H is 6) and must keep the order of the KeyFingerPoints.
constexpr std::array<SDL_Scancode, Input::KEY_FINGER_COUNT> FINGER_KEYS{
    SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_G,        SDL_SCANCODE_SPACE,
    SDL_SCANCODE_H, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_SEMICOLON};

std::optional<int> KeyFingerOf(SDL_Scancode code) {
    const auto found = std::ranges::find(FINGER_KEYS, code);
    if (found == FINGER_KEYS.end()) return std::nullopt;
    return static_cast<int>(found - FINGER_KEYS.begin());
}

std::optional<TextEdit::Kind> EditOf(SDL_Keycode key) {
    using enum TextEdit::Kind;
    switch (key) {
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_DELETE: return Delete;
        case SDLK_LEFT: return Left;
        case SDLK_RIGHT: return Right;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Submit;
        default: return std::nullopt;
    }
}

/// Ctrl with a letter, by the letter that the layout gives. Ctrl with Alt is AltGr on many layouts, which types.
std::optional<TextEdit::Kind> CommandOf(const SDL_Keysym& key) {
    using enum TextEdit::Kind;
    if (!(key.mod & KMOD_CTRL) || (key.mod & KMOD_ALT)) return std::nullopt;
    switch (key.sym) {
        case SDLK_a: return SelectAll;
        case SDLK_c: return Copy;
        case SDLK_x: return Cut;
        case SDLK_v: return Paste;
        default: return std::nullopt;
    }
}

void FeedKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    // Edits are fed before the check for repeats, so a held Backspace goes on deleting, while
    // back, function keys and key fingers count once per press.
    if (const auto edit = EditOf(key.sym)) InputFeed::Edit({.kind = *edit, .extend = (key.mod & KMOD_SHIFT) != 0});
    if (const auto command = CommandOf(key)) InputFeed::Edit({.kind = *command});
    if (event.repeat) return;

    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) InputFeed::PressBack();
    // The keycodes from F1 to F12 are consecutive, so F5 gives 4 + 1 = 5.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) InputFeed::PressFunctionKey(key.sym - SDLK_F1 + 1);
    if (const auto finger = KeyFingerOf(key.scancode)) InputFeed::PressKeyFinger(*finger);
}

// SDL repeats each finger as a mouse and each mouse as a finger; the handlers below drop those copies.

void FeedMouseButton(const SDL_MouseButtonEvent& event, const WindowMapping& mapping) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;

    const glm::vec2 position = mapping.toScreen({event.x, event.y});
    if (event.state == SDL_PRESSED) {
        InputFeed::Press(MOUSE, position);
    } else {
        // The last position has to be fed first: Release carries none, and Move no longer finds a
        // contact that has ended.
        InputFeed::Move(MOUSE, position);
        InputFeed::Release(MOUSE);
    }
}

void FeedMouseMotion(const SDL_MouseMotionEvent& event, const WindowMapping& mapping) {
    if (event.which == SDL_TOUCH_MOUSEID) return;

    const glm::vec2 position = mapping.toScreen({event.x, event.y});
    InputFeed::Hover(position);
    // With no button held there is no such contact and this does nothing, so plain motion only
    // hovers.
    InputFeed::Move(MOUSE, position);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const WindowMapping& mapping) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;

    const InputFeed::Contact contact{TouchSource::Screen, event.fingerId};
    // Fractions become window points first: x = 0.25 in a window 800 points wide is 200.
    const glm::vec2 position = mapping.toScreen(glm::vec2{event.x, event.y} * mapping.windowSize);
    if (event.type == SDL_FINGERDOWN) InputFeed::Press(contact, position);
    InputFeed::Move(contact, position);
    if (event.type == SDL_FINGERUP) InputFeed::Release(contact);
}

void FeedWindowChange(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE) InputFeed::Hover(std::nullopt);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::CancelAll();
}

}  // namespace

void FeedDeviceEvent(const SDL_Event& event, const WindowMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button, mapping); break;
        case SDL_MOUSEMOTION: FeedMouseMotion(event.motion, mapping); break;
        case SDL_MOUSEWHEEL: InputFeed::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, mapping); break;
        case SDL_KEYDOWN: FeedKeyDown(event.key); break;
        case SDL_KEYUP:
            // Fed even if the press was refused, since releasing a contact that is not held
            // changes nothing.
            if (const auto finger = KeyFingerOf(event.key.keysym.scancode)) InputFeed::ReleaseKeyFinger(*finger);
            break;
        case SDL_TEXTINPUT: InputFeed::Edit({.text = event.text.text}); break;
        case SDL_WINDOWEVENT: FeedWindowChange(event.window); break;
        default: break;
    }
}

}  // namespace Engine
