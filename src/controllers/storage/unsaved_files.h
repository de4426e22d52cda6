#pragma once

/// While the preferences or the saved sign-in cannot be written, as on a full disk, the change stays in memory: this
/// tells the player so once for each spell of failures, and writes again every few seconds until a write goes
/// through. A sign-in that could not be saved is told first, since the account hangs on it. Call it every frame.
namespace Program::Presents::Helper::UnsavedFiles {

void Watch();

}  // namespace Program::Presents::Helper::UnsavedFiles
