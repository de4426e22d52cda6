/*
 * Judges whether a database is whole, from the cheapest test to the dearest: the first 16 bytes,
 * then SQLite's integrity check, then the schema. CheckCopy runs all of these on a file given by
 * path, while CheckDatabase needs a connection that is already open. Damage that SQLite reports by
 * throwing becomes a returned finding; other database errors go on to the caller.
 */
#include "server/storage/checkup.h"

#include <fstream>

#include "server/storage/database.h"
#include "server/storage/schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

// The explicit length keeps the closing zero byte, which a view of the bare literal would drop.
constexpr std::string_view HEADER("SQLite format 3\0", 16);

}  // namespace

std::string CheckHeader(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string start(HEADER.size(), '\0');
    stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    // A file shorter than 16 bytes, or one that cannot be opened, leaves the stream failed and is
    // refused before the comparison.
    return stream && start == HEADER ? "" : "not a database";
}

std::string CheckDatabase(Database& database) {
    try {
        if (std::string damage = database.FindDamage(); !damage.empty()) return damage;
        return FindSchemaLoss(database);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
}

std::string CheckCopy(const fs::path& copy) {
    if (std::string damage = CheckHeader(copy); !damage.empty()) return damage;
    try {
        Database opened = Database::ReadOnly(copy);
        if (std::string damage = CheckDatabase(opened); !damage.empty()) return damage;
        return IsBlank(opened) ? "no tables" : "";
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
}

bool HoldsAccountOf(Database& database, std::span<const KeptSignIn> signIns) {
    for (const KeptSignIn& signIn : signIns) {
        // The LEFT JOIN keeps a login whose user is absent: it counts when owner is NULL, but not
        // when owner names a user that is gone.
        if (database.Exists("SELECT 1 FROM logins LEFT JOIN users ON users.objectId = logins.owner "
                            "WHERE provider = ? AND userId = ? AND (owner IS NULL OR users.objectId IS NOT NULL)",
                            {signIn.provider, signIn.userId}))
            return true;
    }
    return false;
}

}  // namespace Server
