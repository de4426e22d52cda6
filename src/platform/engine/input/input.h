#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/engine/input/text_edit.h"
#include "platform/engine/input/touch.h"

/// The raw input of the current frame. It does not change while a frame runs.
namespace Engine::Input {

/// The keys A S D F G Space H J K L ; by their position on the keyboard.
inline constexpr int KEY_FINGER_COUNT = 11;
using KeyFingerPoints = std::array<glm::vec2, KEY_FINGER_COUNT>;

/// Every finger, oldest first. A finger is Began for one frame and Ended or Canceled for one later frame, however
/// briefly it was down.
std::span<const Touch> Touches();

/// Whether the back key (Escape) went down in this frame.
bool BackPressed();
/// Whether that function key (1 for F1) went down in this frame.
bool FunctionKeyPressed(int number);

/// While off, a second finger is ignored and the keys are no fingers. On at start.
bool MultiTouch();
void SetMultiTouch(bool on);

/// Where the key fingers land, in screen pixels, from left to right. Without points the keys are no fingers.
void SetKeyFingerPoints(std::optional<KeyFingerPoints> points);

/// Where the mouse is, while it is over the window.
std::optional<glm::vec2> MousePosition();

/// The notches that the wheel turned in this frame; y is positive away from the player, x to the right.
glm::vec2 Wheel();

/// The keystrokes of this frame, in order.
std::span<const TextEdit> TextEdits();

/// Whether text is being entered, so that the system's input method or on-screen keyboard is wanted.
bool WantsText();
void SetWantsText(bool wanted);

}  // namespace Engine::Input
