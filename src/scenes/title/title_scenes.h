#pragma once

namespace Program {

/// "Entry", "Title" and the sign-in choice.
void RegisterTitleScenes();

}  // namespace Program
