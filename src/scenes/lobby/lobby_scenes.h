#pragma once

namespace Program {

/// The lobby, with the tutorial, the news and the league's popups.
void RegisterLobbyScenes();

}  // namespace Program
