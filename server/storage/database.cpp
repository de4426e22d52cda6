/*
 * Wraps an SQLite connection so that statements take and return protocol values, and a failed call
 * becomes an exception. Run, Row, Integer and Exists all go through Rows, which prepares, binds,
 * steps to the end and collects what it reads. Check picks the type of error from the connection's
 * last error, so it must come before another call on that connection can replace it. Transaction
 * brackets statements on one connection and rolls them back unless they were committed.
 */
#include "server/storage/database.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <sqlite3.h>

namespace Server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

void Check(sqlite3* connection, bool succeeded) {
    if (succeeded) return;
    // Without a connection SQLite could not even allocate one.
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM;
    const std::string text = std::string("database: ") + sqlite3_errmsg(connection);
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_FULL: throw StorageFault(StorageFault::Kind::Full, text, code);
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw StorageFault(StorageFault::Kind::Damaged, text, code);
        case SQLITE_IOERR: {
            // A full disk or a spent quota can also surface as an I/O error, which only the
            // system's own error number tells apart.
            const int error = sqlite3_system_errno(connection);
            if (error == ENOSPC || error == EDQUOT) throw StorageFault(StorageFault::Kind::Full, text, code);
            break;
        }
    }
    throw DatabaseError(text, code);
}

Connection Open(const std::filesystem::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that Check can read the error from it and the throw still closes it.
    Connection connection(opened, sqlite3_close);
    Check(opened, result == SQLITE_OK);
    sqlite3_extended_result_codes(opened, 1);
    return connection;
}

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, index);
    if (value.IsFlag()) return sqlite3_bind_int(statement, index, value.Flag());
    if (value.IsInteger()) return sqlite3_bind_int64(statement, index, value.Integer());
    if (!value.IsText()) return sqlite3_bind_double(statement, index, value.Real());
    // SQLITE_STATIC means that SQLite keeps a pointer and makes no copy, so the value must outlive
    // the stepping. In Rows it does, as the parameters belong to the caller.
    return sqlite3_bind_text64(statement, index, value.Text().data(), value.Text().size(), SQLITE_STATIC, SQLITE_UTF8);
}

Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const int64_t number = sqlite3_column_int64(statement, column);
            const char* declared = sqlite3_column_decltype(statement, column);
            // SQLite stores flags as integers, so only the column's declared type tells them
            // apart. An expression such as COUNT(*) has no declared type and stays a number.
            return declared && std::string_view(declared) == "BOOLEAN" ? Value(number != 0) : Value(number);
        }
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The length is passed along so that a zero byte inside the text does not end it.
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        // NULL and blobs both end up here, as a null value.
        default: return {};
    }
}

Value ReadRow(sqlite3_stmt* statement) {
    Object row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
        row.push_back({sqlite3_column_name(statement, column), ReadColumn(statement, column)});
    return row;
}

}  // namespace

bool DatabaseError::IsDamage() const {
    const int primary = code_ & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool DatabaseError::IsReadOnly() const {
    return (code_ & 0xff) == SQLITE_READONLY;
}

// The log mode is stored in the file, but synchronous and foreign_keys hold for one connection
// only, so they must be set at each opening.
Database::Database(const std::filesystem::path& file) : Database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

Database::Database(const std::filesystem::path& file, int flags) : connection_(nullptr, sqlite3_close) {
    if ((flags & SQLITE_OPEN_CREATE) && file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    connection_ = Open(file, flags);
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(connection_.get(), BUSY_TIMEOUT_MS);
}

Database Database::ReadOnly(const std::filesystem::path& file) {
    return {file, SQLITE_OPEN_READONLY};
}

std::string Database::FindDamage() {
    // The argument stops the check at its first finding; a sound database answers with the single
    // row "ok".
    const Array findings = Rows("PRAGMA integrity_check(1)");
    std::string first = findings.empty() ? "no answer" : findings.front().Members().front().value.Text();
    if (first == "ok") return {};
    std::ranges::replace(first, '\n', ' ');  // SQLite names the database on a line of its own.
    return first;
}

void Database::CopyTo(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    const Connection copy = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);

    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", connection_.get(), "main");
    Check(copy.get(), backup != nullptr);
    // A negative page count copies all pages in one step, so no write can come between two steps
    // and restart the backup.
    const int stepped = sqlite3_backup_step(backup, -1);
    // Finishing comes first, as it frees the backup even after a failed step. The step's result is
    // tested as well, because a busy or locked step still lets the finish return SQLITE_OK.
    Check(copy.get(), sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE);

    // The copy has the header of a database with a log beside it; a file that stands alone is simpler to restore.
    Check(copy.get(), sqlite3_exec(copy.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr) == SQLITE_OK);
}

int64_t Database::Changes() const {
    return sqlite3_total_changes64(connection_.get());
}

void Database::RunScript(const char* sql) {
    Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::Run(const char* sql, const Array& parameters) {
    Rows(sql, parameters);
}

Array Database::Rows(const char* sql, const Array& parameters) {
    sqlite3* connection = connection_.get();
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled, since the tail is not asked for; several at
    // once need RunScript.
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1. One too many fails as out of range and throws, while a
    // placeholder left unbound reads as NULL.
    for (const Value& parameter : parameters) Check(connection, Bind(statement, ++index, parameter) == SQLITE_OK);

    Array rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(connection, result == SQLITE_DONE);
    return rows;
}

Value Database::Row(const char* sql, const Array& parameters) {
    Array rows = Rows(sql, parameters);
    return rows.empty() ? Value() : std::move(rows.front());
}

int64_t Database::Integer(const char* sql, const Array& parameters) {
    const Value row = Row(sql, parameters);
    return row.IsNull() ? 0 : row.Members().front().value.Integer();
}

bool Database::Exists(const char* sql, const Array& parameters) {
    return !Rows(sql, parameters).empty();
}

Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock here, so a rival writer is met before any work is done and
    // not halfway through it.
    database_.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (committed_) return;
    try {
        database_.RunScript("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some failures, such as a full disk, SQLite has already rolled back.
    }
}

void Transaction::Commit() {
    database_.RunScript("COMMIT");
    // Set only once COMMIT has succeeded: if it throws, the destructor still rolls back.
    committed_ = true;
}

}  // namespace Server
