#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/input/text_edit.h"
#include "platform/engine/input/touch.h"

/// The writing side of Input, for the window and the test driver. What is fed shows from the next BeginFrame on.
namespace Engine::InputFeed {

/// A finger as its device knows it.
struct Contact {
    TouchSource source = TouchSource::Screen;
    std::int64_t number = 0;

    bool operator==(const Contact&) const = default;
};

void Press(Contact contact, glm::vec2 position);
void Move(Contact contact, glm::vec2 position);
void Release(Contact contact);

/// Cancels every finger, as when the window loses the focus and their releases would go elsewhere.
void CancelAll();

/// `key` counts from 0 (A) to 10 (;).
void PressKeyFinger(int key);
void ReleaseKeyFinger(int key);

void Hover(std::optional<glm::vec2> position);
void TurnWheel(glm::vec2 notches);
void PressBack();
void PressFunctionKey(int number);
void Edit(TextEdit edit);

/// Makes everything fed since the last call the input of the new frame.
void BeginFrame();

/// Forgets all input and settings.
void Reset();

}  // namespace Engine::InputFeed
