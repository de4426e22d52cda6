/*
 * Lays out the tables of the game's SQLite database and tells whether a database still has them.
 * PrepareSchema runs one script on a database whose user_version is 0 and stamps the version in
 * the same transaction, so the number tells a finished layout from none. IsBlank and
 * FindSchemaLoss only read that number and the table names. The names to compare with are not
 * written down a second time: ExpectedTables gets them by running PrepareSchema on a database in
 * memory, so the script stays the one source for both.
 */
#include "server/storage/schema.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "server/storage/database.h"

namespace Server {
namespace {

// Stamped into the file as user_version, which is 0 in a new SQLite database, so this must never
// be 0. A change to SCHEMA alone does not reach files already stamped 1: PrepareSchema returns
// early for them, and FindSchemaLoss would report a newly added table as missing. Raising the
// number makes PrepareSchema throw for those files, since no step here converts them.
constexpr int SCHEMA_VERSION = 1;

// Times are milliseconds since 1970; days count from then in the server's zone.
constexpr char SCHEMA[] = R"sql(
CREATE TABLE users (
    objectId INTEGER PRIMARY KEY,
    nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
    channel INTEGER NOT NULL,
    gold INTEGER NOT NULL DEFAULT 0 CHECK (gold >= 0),
    diamond INTEGER NOT NULL DEFAULT 0 CHECK (diamond >= 0),
    ticket INTEGER NOT NULL DEFAULT 0 CHECK (ticket >= 0),
    lastTicketCharge INTEGER NOT NULL,
    nicknameReset INTEGER NOT NULL DEFAULT 0,
    termsAgree BOOLEAN NOT NULL DEFAULT 0,
    welcomeGift BOOLEAN NOT NULL DEFAULT 0,
    clearCount INTEGER NOT NULL DEFAULT 0,
    message TEXT NOT NULL DEFAULT '',
    tier INTEGER NOT NULL DEFAULT 0,
    memberUntil INTEGER NOT NULL DEFAULT 0,
    memberDays INTEGER NOT NULL DEFAULT 0  -- all that were ever granted
);

-- Signing in

CREATE TABLE logins (
    objectId INTEGER PRIMARY KEY,
    provider INTEGER NOT NULL,
    userId TEXT NOT NULL,
    passwordHash TEXT,                      -- a guest's; the others are vouched for by their provider
    owner INTEGER UNIQUE REFERENCES users,  -- null until a nickname is chosen
    UNIQUE (provider, userId)
);
CREATE TABLE accessTokens (hash TEXT PRIMARY KEY, owner INTEGER NOT NULL REFERENCES users);
CREATE TABLE appleTokens (hash TEXT PRIMARY KEY, userId TEXT NOT NULL);

-- Belongings

CREATE TABLE items (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    itemId INTEGER NOT NULL,
    quantity INTEGER NOT NULL CHECK (quantity >= 0),
    UNIQUE (owner, itemId)
);
CREATE TABLE pianos (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    pianoId INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    equip BOOLEAN NOT NULL DEFAULT 0,
    UNIQUE (owner, pianoId)
);
CREATE TABLE patterns (owner INTEGER NOT NULL REFERENCES users, patternId INTEGER, PRIMARY KEY (owner, patternId));
CREATE TABLE packs (owner INTEGER NOT NULL REFERENCES users, packId INTEGER, PRIMARY KEY (owner, packId));
CREATE TABLE storeReceipts (transactionId TEXT PRIMARY KEY, owner INTEGER NOT NULL REFERENCES users);
CREATE TABLE dailyCounts (
    owner INTEGER NOT NULL REFERENCES users,
    kind INTEGER NOT NULL,
    day INTEGER NOT NULL,
    count INTEGER NOT NULL,
    PRIMARY KEY (owner, kind)
);
CREATE TABLE messages (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    subject TEXT NOT NULL,
    description TEXT NOT NULL,
    item INTEGER,  -- null in a notice
    quantity INTEGER,
    status INTEGER NOT NULL DEFAULT 0,  -- 1 once opened
    expiredAt INTEGER
);

-- Progress

CREATE TABLE composers (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    composerId INTEGER NOT NULL,
    stat INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    playCount INTEGER NOT NULL,
    UNIQUE (owner, composerId)
);
CREATE TABLE records (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    patternId INTEGER NOT NULL,
    master BOOLEAN NOT NULL,
    score INTEGER NOT NULL,
    maxCombo INTEGER NOT NULL,
    accuracy REAL NOT NULL,
    star INTEGER NOT NULL,
    allCombo BOOLEAN NOT NULL,
    updatedAt INTEGER NOT NULL,
    UNIQUE (owner, patternId, master)
);
CREATE TABLE clearedStages (
    owner INTEGER NOT NULL REFERENCES users,
    difficulty INTEGER NOT NULL,
    stageId INTEGER NOT NULL,
    PRIMARY KEY (owner, difficulty, stageId)
);
CREATE TABLE sessions (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    mode INTEGER NOT NULL,
    patternId INTEGER NOT NULL,
    difficulty INTEGER NOT NULL,
    venue INTEGER NOT NULL,  -- the stage of a tour play, the season of a league play
    pianoId INTEGER NOT NULL,
    startAt INTEGER NOT NULL,
    result TEXT,  -- the completion's answer, kept for a repeated request
    pushes TEXT
);
CREATE INDEX sessionsByOwner ON sessions (owner);

-- The league

CREATE TABLE seasons (
    objectId INTEGER PRIMARY KEY,
    owner INTEGER NOT NULL REFERENCES users,
    tier INTEGER NOT NULL,
    day INTEGER NOT NULL,
    finalPlace INTEGER  -- null until the season is closed
);
CREATE TABLE standings (
    leagueId INTEGER NOT NULL REFERENCES seasons,
    member INTEGER NOT NULL,  -- the season's owner, or a rival
    musicId1 INTEGER NOT NULL, score1 INTEGER NOT NULL,
    musicId2 INTEGER NOT NULL, score2 INTEGER NOT NULL,
    musicId3 INTEGER NOT NULL, score3 INTEGER NOT NULL,
    marbles INTEGER NOT NULL,  -- a bit each
    updatedAt INTEGER NOT NULL,
    comebackAt INTEGER NOT NULL,
    PRIMARY KEY (leagueId, member)
);
CREATE TABLE leagueScores (
    objectId INTEGER PRIMARY KEY,
    leagueId INTEGER NOT NULL REFERENCES seasons,
    patternId INTEGER NOT NULL,
    score INTEGER NOT NULL,
    updatedAt INTEGER NOT NULL,
    UNIQUE (leagueId, patternId)
);
CREATE TABLE feeds (
    objectId INTEGER PRIMARY KEY,
    leagueId INTEGER NOT NULL REFERENCES seasons,
    userObjectId INTEGER NOT NULL,
    feedId INTEGER NOT NULL,
    composerId INTEGER NOT NULL,
    createdAt INTEGER NOT NULL
);
CREATE TABLE comfortTickets (
    objectId INTEGER PRIMARY KEY,
    leagueId INTEGER NOT NULL REFERENCES seasons,
    sender INTEGER NOT NULL,
    taken BOOLEAN NOT NULL DEFAULT 0
);
)sql";

std::vector<std::string> TablesOf(Database& database) {
    std::vector<std::string> names;
    // The order matters: FindSchemaLoss hands these names to set_difference, which needs both
    // lists sorted alike. SQLite compares them byte by byte here, as std::string does.
    for (const Value& row : database.Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        names.push_back(row["name"].Text());
    return names;
}

/// Those of a database that PrepareSchema has just laid out.
const std::vector<std::string>& ExpectedTables() {
    // Built on first use and kept until the process ends; the model database goes away once its
    // names are read. PrepareSchema must not call back into here, as entering the initialisation
    // of a static again from within is undefined.
    static const std::vector<std::string> tables = [] {
        Database model("");
        PrepareSchema(model);
        return TablesOf(model);
    }();
    return tables;
}

}  // namespace

void PrepareSchema(Database& database) {
    // Spans the version check, the tables and the stamp. SQLite keeps user_version in the database
    // itself, under the transaction, so a start cut off halfway leaves neither tables nor a
    // version. IsBlank recognises that state, and the next start can run the script again.
    Transaction transaction(database);
    const int64_t version = database.Integer("PRAGMA user_version");
    if (version == SCHEMA_VERSION) return;
    // Only 0 goes on to the script. If tables were already there under 0, creating one of the same
    // name would fail; FindSchemaLoss reports that case as a lost version.
    if (version != 0) throw std::runtime_error("the database belongs to another version of the server");

    database.RunScript(SCHEMA);
    database.RunScript(("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION)).c_str());
    transaction.Commit();
}

bool IsBlank(Database& database) {
    // Both must hold: tables under version 0 have lost their stamp, and version 1 without tables
    // has lost its tables. FindSchemaLoss reports either one.
    return database.Integer("PRAGMA user_version") == 0 && TablesOf(database).empty();
}

std::string FindSchemaLoss(Database& database) {
    const int64_t version = database.Integer("PRAGMA user_version");
    const std::vector<std::string> tables = TablesOf(database);
    if (version == 0) return tables.empty() ? "" : "its tables have lost their version";
    // Comparing with the tables of this version would prove nothing here. PrepareSchema is what
    // refuses such a database, by throwing.
    if (version != SCHEMA_VERSION) return {};

    std::vector<std::string> missing;
    // Keeps the names that are expected but absent; extra tables are ignored. Without feeds and
    // items the answer is "the tables feeds, items are missing", and without items alone "the
    // table items is missing".
    std::ranges::set_difference(ExpectedTables(), tables, std::back_inserter(missing));
    if (missing.empty()) return {};
    if (missing.size() == 1) return "the table " + missing.front() + " is missing";
    std::string lost = "the tables " + missing.front();
    for (size_t index = 1; index < missing.size(); ++index) lost += ", " + missing[index];
    return lost + " are missing";
}

}  // namespace Server
