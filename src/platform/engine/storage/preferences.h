#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// Small values that last between runs. A read gives the fallback when the key is missing or holds another kind of
/// value. They belong to the folder of Folders::State() and are read from it at first use. What changes in a frame is
/// written at its end on a thread of its own, so that a game that is killed keeps it and no frame waits for the disk.
/// Main thread only.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes to disk now, if there are any, after the writes under way. A failure is logged and gives false;
/// the changes stay, for a later Save.
bool Save();
/// Why the last write failed, the one at a frame's end or Save, while its changes are still unsaved; empty otherwise.
std::error_code SaveError();
/// Neither the file nor its last good copy could be read when they were last read, so every value started afresh.
bool WereReset();
/// Neither the file nor its last good copy was there when they were last read: a first start, or both were deleted.
bool WereMissing();
/// Drops unsaved changes and reads the file again, as a new run would.
void Reload();

}  // namespace Engine::Preferences
