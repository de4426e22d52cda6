#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/scene/node.h"

namespace Testing {

/// The active nodes that a path names, in tree order. Its last step is the node's name, and the steps before are
/// names of ancestors, in order but not necessarily adjacent: "Popup/Ok" finds "Canvas/Popup/Panel/Buttons/Ok".
std::vector<Engine::Ref<Engine::Node>> FindActive(std::string_view path);

/// Whether a graphic at or below the node reaches the screen: not culled, faded out, masked away or off screen.
bool IsVisible(const Engine::Node& node);

/// The middle of the node, in screen pixels.
Engine::Vec2 ScreenCentreOf(const Engine::Node& node);

}  // namespace Testing
