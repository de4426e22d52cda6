#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Server {

class Database;
namespace GoodCopies {
struct Run;
}

/// A sign-in that the game keeps between runs, which names a login of its saved game.
struct KeptSignIn {
    int provider = 0;  ///< As the protocol numbers it, and the logins table keeps it.
    std::string userId;

    bool operator==(const KeptSignIn&) const = default;
};

/// What became of the saved game when it was opened. A damaged file is never deleted: it is renamed beside the
/// database with the date, with its log, and a good copy takes its place.
struct Recovery {
    enum class Kind {
        None,           ///< The saved game was whole, or there was none and none was expected.
        Restored,       ///< From the last good copy: what was done since `copyTime` is gone.
        StartedAfresh,  ///< There was no good copy.
    };

    Kind kind = Kind::None;
    /// Why: "missing", "empty", "not a database", or what the check found wrong.
    std::string damage;
    /// The damaged file under its new name; empty when there was no file to keep.
    std::filesystem::path setAside;
    /// When the good copy was made, in milliseconds since 1970.
    int64_t copyTime = 0;
};

/// The saved game can neither be opened, nor set aside and replaced. Nothing in it was changed.
class StorageFailure : public std::runtime_error {
public:
    enum class Cause {
        Other,
        DiskFull,  ///< Freeing space on the disk would let it open.
        ReadOnly,  ///< It can be read but not written, or its folder cannot be: making them writable would let it open.
    };

    StorageFailure(const std::string& what, Cause cause) : std::runtime_error(what), cause_(cause) {}

    bool IsDiskFull() const { return cause_ == Cause::DiskFull; }
    bool IsReadOnly() const { return cause_ == Cause::ReadOnly; }

private:
    Cause cause_;
};

/// Opens the database `file` and lays out its tables. Checks every page first, and that the schema is all there; a
/// file that is damaged, or empty or missing while `expected`, is set aside and replaced by the newest whole good
/// copy (GoodCopies), or else by a new database. A copy that holds the account of one of `signIns` comes first;
/// and a whole database that holds none of them is replaced too, if a copy holds one. After each such start a new
/// copy is made, the first of `run`.
///
/// A saved game that can be read but not written, or whose folder cannot be written, is no damage: it is left as it is,
/// before anything is checked, and told as read-only.
/// The empty path gives a database in memory. Throws StorageFailure.
Database OpenSavedGame(const std::filesystem::path& file, bool expected, std::span<const KeptSignIn> signIns,
                       Recovery& recovery, GoodCopies::Run& run);

/// One line that tells an administrator what happened, or empty for Kind::None.
std::string Describe(const Recovery& recovery, const std::filesystem::path& file);

}  // namespace Server
