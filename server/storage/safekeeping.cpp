#include "server/storage/safekeeping.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

#include <fmt/core.h>
#include <sys/statvfs.h>

#include "server/storage/database.h"
#include "server/storage/schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HEADER("SQLite format 3\0", 16);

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

/// In local time, as the player knows it.
std::string LocalTime(std::time_t time, const char* format) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

/// Empty when the file starts as a database does.
std::string CheckHeader(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string start(HEADER.size(), '\0');
    stream.read(start.data(), static_cast<std::streamsize>(start.size()));
    return stream && start == HEADER ? "" : "not a database";
}

/// Empty when every page reads back as consistent; otherwise what is wrong. Failures of the disk throw.
std::string CheckPages(Database& database) {
    try {
        return database.FindDamage();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
}

/// Empty when the copy can be restored.
std::string CheckCopy(const fs::path& good) {
    if (std::string damage = CheckHeader(good); !damage.empty()) return damage;
    try {
        Database copy = Database::ReadOnly(good);
        return CheckPages(copy);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        return error.what();
    }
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
        damage = CheckPages(database);
        if (damage.empty()) return database;
    } catch (const DatabaseError& failure) {
        if (!failure.IsDamage()) throw;
        damage = failure.what();
    }
    return std::nullopt;
}

Database Open(const fs::path& file, bool expected, Recovery& recovery) {
    const fs::path good = WithSuffix(file, ".good");
    std::optional<Database> database = Inspect(file, expected || fs::exists(good), recovery.damage);

    if (!recovery.damage.empty()) {
        recovery.setAside = SetAside(file);
        const bool hasCopy = fs::exists(good);
        if (hasCopy && CheckCopy(good).empty()) {
            Restore(good, file);
            recovery.kind = Recovery::Kind::Restored;
            recovery.copyTime = CopyTime(good);
        } else {
            if (hasCopy) SetAside(good);
            recovery.kind = Recovery::Kind::StartedAfresh;
        }
    }

    if (!database) database.emplace(file);
    PrepareSchema(*database);
    KeepGoodCopy(*database, file);
    return std::move(*database);
}

}  // namespace

Database OpenSavedGame(const fs::path& file, bool expected, Recovery& recovery) {
    if (file.empty()) {
        Database database(file);
        PrepareSchema(database);
        return database;
    }

    try {
        return Open(file, expected, recovery);
    } catch (const DatabaseError& error) {
        throw StorageFailure(fmt::format("{}: {}", file.string(), error.what()), IsDiskFull(FolderOf(file)));
    } catch (const fs::filesystem_error& error) {
        throw StorageFailure(error.what(), IsDiskFull(FolderOf(file)));
    }
}

void KeepGoodCopy(Database& database, const fs::path& file) {
    const fs::path good = WithSuffix(file, ".good");
    const fs::path fresh = WithSuffix(good, ".new");
    try {
        database.CopyTo(fresh);
        fs::rename(fresh, good);
    } catch (const std::exception& error) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        fmt::print(stderr, "SERVER:COPY_FAILED:{}, {}\n", good.string(), error.what());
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
