#pragma once

#include <string>

namespace Server {

class Database;

/// Makes the tables of a new database. Throws for a database that another version of the server laid out.
void PrepareSchema(Database& database);

/// Neither tables nor a version yet: what a start leaves that stops before PrepareSchema is done.
bool IsBlank(Database& database);

/// Empty when the database has the version and every table that PrepareSchema makes, or is blank, or belongs to
/// another version of the server; otherwise what it lacks. SQLite finds nothing wrong with a dropped table.
std::string FindSchemaLoss(Database& database);

}  // namespace Server
