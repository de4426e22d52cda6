#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "server/storage/safekeeping.h"

namespace Server {

class Database;

// What the game needs of its own database, beyond pages that SQLite finds consistent. Each finding is empty when all
// is well, and otherwise says what is wrong. Failures of the disk throw DatabaseError.

/// Empty when the file starts as a database does.
std::string CheckHeader(const std::filesystem::path& file);

/// Reads every page, then looks for the version and the tables of the schema.
std::string CheckDatabase(Database& database);

/// The same of a good copy, which must also not be blank: every copy is made after the tables.
std::string CheckCopy(const std::filesystem::path& copy);

/// Whether the database holds the account of one of `signIns`: its login, and the user that the login belongs to if
/// it has one yet. Only one must be there, as the game may keep a sign-in that a change of account left behind.
bool HoldsAccountOf(Database& database, std::span<const KeptSignIn> signIns);

}  // namespace Server
