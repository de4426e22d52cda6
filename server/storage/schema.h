#pragma once

namespace Server {

class Database;

/// Makes the tables of a new database. Throws for a database that another version of the server laid out.
void PrepareSchema(Database& database);

}  // namespace Server
