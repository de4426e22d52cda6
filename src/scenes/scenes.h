#pragma once

namespace Program {

/// Registers every scene and prefab of the game, the first scene first.
void RegisterScenes();

}  // namespace Program
