#pragma once

#include <string>
#include <string_view>
#include <system_error>

/// The protected store for sign-in secrets: the desktop's keyring, or where there is none a file that only its owner
/// can read. A data folder keeps the place of its first commit. Reads behave as those of Preferences. Main thread only.
namespace Engine::Credentials {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Stores all changes as one. A failure is logged and gives false; the changes stay, for a later Commit.
bool Commit();
/// Why the last Commit failed, while its changes are still uncommitted; empty otherwise, and while the keyring that
/// holds them cannot be opened, since no commit can store them in this run.
std::error_code CommitError();
/// Drops uncommitted changes and reads the store again, as a new run would.
void Reload();

/// True when the saved sign-ins were there but could not be read, so that what they held is unknown, until a commit
/// stores new ones. What could not be read is kept aside, never written over.
bool IsDamaged();
/// True when they are kept in the desktop's keyring and it could not be opened in this run, so that none is read or
/// stored until a later run opens it.
bool IsKeyringUnreachable();

}  // namespace Engine::Credentials
