#pragma once

/// While the preferences cannot be saved, as on a full disk, the change stays in memory: this tells the player so once
/// for each spell of failures, and saves again every few seconds until a save goes through. Call it every frame.
namespace Program::Presents::Helper::UnsavedPreferences {

void Watch();

}  // namespace Program::Presents::Helper::UnsavedPreferences
