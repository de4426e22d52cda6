#pragma once

namespace Engine {
class SceneBuilder;
}

namespace Program {

class Startup;

/// Adds to the first scene what runs the application: the task host, the input switch, the web view's area, the
/// start-up object and the adverts. They outlive scene loads, and a soft restart destroys them. Build the overlays
/// first: the application opens as soon as these become active.
Startup& BuildApplicationObjects(Engine::SceneBuilder& scene);

/// Registers the scenes that the core itself loads: "Restart" and "Next". The first scene must be registered before.
void RegisterCoreScenes();

}  // namespace Program
