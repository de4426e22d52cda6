#pragma once

#include <filesystem>
#include <memory>

#include "server/protocol/value.h"

struct sqlite3;

namespace Server {

/// An SQLite connection, for one thread at a time. Failures throw std::runtime_error.
///
/// A row is an object keyed by its column names, with flags for the columns declared BOOLEAN. The tables use the
/// protocol's names, so a row is often the very entity that a reply holds.
class Database {
public:
    /// Makes the file and its folder when they are missing. The empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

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
