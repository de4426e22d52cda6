#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "server/protocol/value.h"

struct sqlite3;

namespace Server {

/// A failure of SQLite, with its extended result code.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}

    int Code() const { return code_; }
    /// The file is no database, or its pages do not fit together.
    bool IsDamage() const;
    /// SQLite could only read the file, or could not make its log beside it.
    bool IsReadOnly() const;

private:
    int code_;
};

/// A failure of the storage itself, not of the statement: no request can succeed again until it is mended.
struct StorageFault : DatabaseError {
    enum class Kind { Full, Damaged };

    StorageFault(Kind kind, const std::string& what, int code) : DatabaseError(what, code), kind(kind) {}

    Kind kind;
};

/// An SQLite connection, for one thread at a time. Failures throw DatabaseError, or a StorageFault when the disk is
/// full or the file is damaged.
///
/// A row is an object keyed by its column names, with flags for the columns declared BOOLEAN. The tables use the
/// protocol's names, so a row is often the very entity that a reply holds.
class Database {
public:
    /// Makes the file and its folder when they are missing. The empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);
    /// Opens a file that must exist, and changes nothing in it.
    static Database ReadOnly(const std::filesystem::path& file);

    /// Empty when the whole file reads back as consistent; otherwise the first thing found wrong. Reads every page.
    std::string FindDamage();
    /// Writes a consistent copy of the database to `file`, which is replaced, through SQLite's online backup.
    void CopyTo(const std::filesystem::path& file);

    /// How many rows the statements of this connection have changed since it was opened.
    int64_t Changes() const;

    /// Statements without parameters.
    void RunScript(const char* sql);

    // One statement, with `parameters` bound in order.
    void Run(const char* sql, const Array& parameters = {});
    Array Rows(const char* sql, const Array& parameters = {});
    /// The first row, or null.
    Value Row(const char* sql, const Array& parameters = {});
    /// The first column of the first row, or 0.
    int64_t Integer(const char* sql, const Array& parameters = {});
    bool Exists(const char* sql, const Array& parameters = {});

private:
    Database(const std::filesystem::path& file, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Undoes everything since its construction unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    /// When this returns, the changes are on the disk.
    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace Server
