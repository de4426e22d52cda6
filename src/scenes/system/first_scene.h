#pragma once

namespace Program {

/// The first scene, which starts the application, then "Restart" and "Next".
void RegisterSystemScenes();

}  // namespace Program
