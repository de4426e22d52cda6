#include "server/storage/safekeeping.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "server/storage/checkup.h"
#include "server/storage/database.h"
#include "server/storage/good_copies.h"
#include "server/storage/schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

/// Less free space than this on a disk is taken as the reason for a failure to open.
constexpr uintmax_t FULL_DISK_BYTES = uintmax_t{1} << 20;

/// SQLite's own files beside a database, which belong to it: its log and the index of the log, or its journal.
constexpr std::string_view COMPANIONS[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.native() + std::string(suffix));
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool IsDiskFull(const fs::path& folder) {
    struct statvfs disk{};
    if (statvfs(folder.c_str(), &disk) != 0) return false;
    return uintmax_t{disk.f_bavail} * disk.f_frsize < FULL_DISK_BYTES;
}

using Cause = StorageFailure::Cause;

/// A read-only disk, the modes, or an immutable file.
bool IsWriteRefused(std::error_code error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::operation_not_permitted;
}

Cause CauseOf(const fs::path& file, std::error_code error) {
    if (IsWriteRefused(error)) return Cause::ReadOnly;
    return IsDiskFull(FolderOf(file)) ? Cause::DiskFull : Cause::Other;
}

/// Throws when the saved game, SQLite's files beside it or their folder can be read but not written. SQLite would open
/// such a file all the same and refuse every change later, so this is found before anything is read or set aside. The
/// modes alone do not tell: a read-only disk or an immutable file stops root too, whom the modes do not.
void RequireWritable(const fs::path& file) {
    std::vector<fs::path> paths{file};
    for (const std::string_view companion : COMPANIONS) paths.push_back(WithSuffix(file, companion));
    paths.push_back(FolderOf(file));
    for (const fs::path& path : paths) {
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) continue;
        const std::error_code error(errno, std::generic_category());
        if (IsWriteRefused(error))
            throw StorageFailure(fmt::format("{}: {}", path.string(), error.message()), Cause::ReadOnly);
    }
}

/// In local time, as the player knows it.
std::string LocalTime(std::time_t time, const char* format) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

/// Renames the file and its companions with the date. Gives the file's new name, or empty when it had none.
fs::path SetAside(const fs::path& file) {
    const std::string stamp = ".damaged-" + LocalTime(std::time(nullptr), "%Y-%m-%d-%H%M%S");
    fs::path target = WithSuffix(file, stamp);
    for (int twin = 2; fs::exists(target); ++twin) target = WithSuffix(file, stamp + "-" + std::to_string(twin));

    for (const std::string_view companion : COMPANIONS) {
        if (fs::exists(WithSuffix(file, companion)))
            fs::rename(WithSuffix(file, companion), WithSuffix(target, companion));
    }
    if (!fs::exists(file)) return {};
    fs::rename(file, target);
    return target;
}

/// The newest good copy that is whole, and that holds the account of one of `signIns` when any copy does; with
/// `accountNeeded`, only one that holds it. A copy that is not whole is set aside on the way.
std::optional<fs::path> ChooseCopy(const fs::path& file, std::span<const KeptSignIn> signIns, bool accountNeeded) {
    std::optional<fs::path> newestWhole;
    for (const fs::path& copy : GoodCopies::Of(file)) {
        if (!CheckCopy(copy).empty()) {
            SetAside(copy);
            continue;
        }
        if (signIns.empty()) return copy;
        Database opened = Database::ReadOnly(copy);
        if (HoldsAccountOf(opened, signIns)) return copy;
        if (!newestWhole) newestWhole = copy;
    }
    return accountNeeded ? std::nullopt : newestWhole;
}

void Restore(const fs::path& good, const fs::path& file) {
    const fs::path restoring = WithSuffix(file, ".restoring");
    Database::ReadOnly(good).CopyTo(restoring);
    fs::rename(restoring, file);
}

int64_t CopyTime(const fs::path& good) {
    using namespace std::chrono;
    const auto time = file_clock::to_sys(fs::last_write_time(good));
    return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

/// The database, when the file holds a whole one; `damage` says what else it holds.
std::optional<Database> Inspect(const fs::path& file, bool expected, std::string& damage) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error == std::errc::no_such_file_or_directory) {
        if (expected) damage = "missing";
        return std::nullopt;
    }
    if (error) throw fs::filesystem_error("cannot read the saved game", file, error);
    if (size == 0) {
        if (expected) damage = "empty";
        return std::nullopt;
    }

    damage = CheckHeader(file);
    if (!damage.empty()) return std::nullopt;
    try {
        Database database(file);
        damage = CheckDatabase(database);
        if (damage.empty() && expected && IsBlank(database)) damage = "empty";
        if (damage.empty()) return database;
    } catch (const DatabaseError& failure) {
        if (!failure.IsDamage()) throw;
        damage = failure.what();
    }
    return std::nullopt;
}

Database Open(const fs::path& file, bool expected, std::span<const KeptSignIn> signIns, Recovery& recovery,
              GoodCopies::Run& run) {
    GoodCopies::AdoptStaged(file);
    std::optional<Database> database = Inspect(file, expected || !GoodCopies::Of(file).empty(), recovery.damage);

    // An account that the database lacks and a copy holds was lost with the database; one that no copy holds may be
    // a sign-in that went wrong, which the game tells the player of, and the database stays as it is.
    std::optional<fs::path> copy;
    if (database && !signIns.empty() && !IsBlank(*database) && !HoldsAccountOf(*database, signIns)) {
        copy = ChooseCopy(file, signIns, /*accountNeeded=*/true);
        if (copy) {
            recovery.damage = "it lacks the account of the saved sign-in";
            database.reset();
        }
    } else if (!recovery.damage.empty()) {
        copy = ChooseCopy(file, signIns, /*accountNeeded=*/false);
    }

    if (!recovery.damage.empty()) {
        recovery.setAside = SetAside(file);
        if (copy) {
            Restore(*copy, file);
            recovery.kind = Recovery::Kind::Restored;
            recovery.copyTime = CopyTime(*copy);
        } else {
            recovery.kind = Recovery::Kind::StartedAfresh;
        }
    }

    if (!database) database.emplace(file);
    PrepareSchema(*database);
    GoodCopies::Make(*database, file, run);
    return std::move(*database);
}

}  // namespace

Database OpenSavedGame(const fs::path& file, bool expected, std::span<const KeptSignIn> signIns, Recovery& recovery,
                       GoodCopies::Run& run) {
    if (file.empty()) {
        Database database(file);
        PrepareSchema(database);
        return database;
    }

    try {
        RequireWritable(file);
        return Open(file, expected, signIns, recovery, run);
    } catch (const DatabaseError& error) {
        const Cause cause = error.IsReadOnly()           ? Cause::ReadOnly
                            : IsDiskFull(FolderOf(file)) ? Cause::DiskFull
                                                         : Cause::Other;
        throw StorageFailure(fmt::format("{}: {}", file.string(), error.what()), cause);
    } catch (const fs::filesystem_error& error) {
        throw StorageFailure(error.what(), CauseOf(file, error.code()));
    }
}

std::string Describe(const Recovery& recovery, const fs::path& file) {
    if (recovery.kind == Recovery::Kind::None) return {};

    const bool gone = recovery.damage == "missing" || recovery.damage == "empty";
    std::string line = gone ? fmt::format("the saved game {} was {}", file.string(), recovery.damage)
                            : fmt::format("the saved game {} was damaged ({})", file.string(), recovery.damage);
    if (!recovery.setAside.empty()) line += fmt::format("; it is kept as {}", recovery.setAside.string());
    if (recovery.kind == Recovery::Kind::StartedAfresh)
        return line + "; with no good copy to restore, a new one was started";

    const std::time_t copied = static_cast<std::time_t>(recovery.copyTime / 1000);
    return line + fmt::format("; the good copy of {} was restored, and what was done since is lost",
                              LocalTime(copied, "%Y-%m-%d %H:%M:%S"));
}

}  // namespace Server
