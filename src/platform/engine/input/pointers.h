#pragma once

#include "platform/engine/input/pointer_listeners.h"
#include "platform/runtime/ref.h"

namespace Engine {
class Node;
}

/// Turns raw touches into the events of pointer_listeners.h.
namespace Engine::Pointers {

/// While off no listener hears of a new press, and presses under way end without a click. Raw touches still flow.
bool Enabled();
void SetEnabled(bool enabled);

/// The node of the topmost graphic that takes input at a screen position.
Ref<Node> NodeAt(glm::vec2 position);

/// The node whose PointerListeners a press on `hit` goes to.
Ref<Node> PressTargetOf(Ref<Node> hit);

/// Gives the DragListeners of `node` a whole drag at once.
void Swipe(Ref<Node> node, glm::vec2 from, glm::vec2 to);

/// From now on every frame of the World takes what was fed to Input and delivers it, and resetting the World resets
/// both. An exception in a listener is logged and stops no other. A second call does nothing.
void JoinFrameLoop();

}  // namespace Engine::Pointers
