#pragma once

namespace Engine {
class SceneBuilder;
}

/// The system's overlays and popups without their looks, for the layers below the game's own scenes.
namespace Testing {

/// The popup root, the wait overlay and the fade. They outlive scene loads until they are built again.
void BuildPlainOverlays(Engine::SceneBuilder& scene);

/// "SystemPopup1Btn", "NetworkPopup2Btn" and their like, with the nodes "Title", "Message", "Reason", "Ok" and
/// "Cancel".
void RegisterPlainPopups();

}  // namespace Testing
