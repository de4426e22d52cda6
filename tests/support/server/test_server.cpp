/*
 * Reaches into a running local server so that a test can set up or read state without going
 * through its routes. Most levers end in WithNewestUser, which opens a transaction on the game,
 * finds the user with the highest objectId and hands it to a callback as a Player. The callbacks
 * return nothing, so results leave through captured locals once the transaction is over. The copy
 * levers go through Keeper instead, and need a server that has a database file.
 */
#include "support/server/test_server.h"

#include "server/api/service.h"
#include "server/game/enrolment.h"
#include "server/game/goods.h"
#include "server/game/letters.h"
#include "server/game/tour.h"

namespace Testing {
namespace {

using Server::Player;

constexpr int STORE_CHANNEL = 2;

// Turns a failed lookup into an exception, so callers can use the reference without a null check.
// The reference points into the player's catalogue.
const Server::Stage& StageOf(const Player& player, int64_t code, Server::Difficulty difficulty) {
    const Server::Stage* stage = player.catalogue.FindStage(code, difficulty);
    if (!stage) throw std::invalid_argument("no stage " + std::to_string(code));
    return *stage;
}

}  // namespace

// A user must exist first: an id of 0 means that the query found none, and the throw comes before
// the callback runs. RechargeTickets runs ahead of every callback, so even a plain read of a
// balance goes through it.
void TestServer::WithNewestUser(const std::function<void(Player&)>& work) {
    Game().Transact([&](Server::World& world) {
        Player player(world, world.database.Integer("SELECT MAX(objectId) FROM users"));
        if (player.id == 0) throw std::logic_error("nobody has signed up yet");
        player.RechargeTickets();
        work(player);
    });
}

// The clock function gives the same instant at each call, so a test moves the server's time by
// AdvanceClock and not by waiting.
Server::Options TestServer::DefaultOptions() {
    return {.clock = [] { return START_TIME; }, .logRequests = true};
}

TestServer::TestServer(Server::Options options) : LocalServer(std::move(options)) {}

std::string TestServer::ApiAddress() const {
    return Address() + "/api";
}

std::string TestServer::CdnAddress() const {
    return Address() + "/cdn";
}

int64_t TestServer::Now() {
    return Game().Now();
}

// The game takes milliseconds as a plain number: twelve hours become 43'200'000, which carries the
// default clock from noon to midnight.
void TestServer::AdvanceClock(std::chrono::milliseconds time) {
    Game().AdvanceClock(time.count());
}

// If the new user's objectId is the highest, the levers for the newest user act on this guest from
// here on, and no longer on the one before.
TestServer::Guest TestServer::CreateGuest(const std::string& nickname) {
    Guest guest;
    Game().Transact([&](Server::World& world) {
        const Server::Credentials credentials = Server::CreateGuestLogin(world);
        const int64_t user =
            Server::CreateUser(world, Server::Authenticate(world, credentials), nickname, STORE_CHANNEL);
        // CreateUser is given no consent to the terms, so the flag is set directly, in the same
        // transaction.
        world.database.Run("UPDATE users SET termsAgree = 1 WHERE objectId = ?", {user});
        guest = {credentials.userId, credentials.password};
    });
    return guest;
}

int64_t TestServer::Balance(int64_t currency) {
    int64_t balance = 0;
    WithNewestUser([&](Player& player) { balance = player.Balance(currency); });
    return balance;
}

void TestServer::SetBalance(int64_t currency, int64_t amount) {
    WithNewestUser([&](Player& player) { player.SetBalance(currency, amount); });
}

void TestServer::Grant(int64_t item, int64_t quantity) {
    WithNewestUser([&](Player& player) { Server::Grant(player, item, quantity); });
}

// The lifetime is handed on in milliseconds; the default of seven days is 604'800'000.
int64_t TestServer::PostGift(int64_t item, int64_t quantity, std::chrono::milliseconds lifetime) {
    int64_t message = 0;
    WithNewestUser([&](Player& player) {
        message = Server::Post(player, {"A gift", "With our compliments.", item, quantity, lifetime.count()});
    });
    return message;
}

bool TestServer::HasCleared(int64_t stage, Server::Difficulty difficulty) {
    bool cleared = false;
    WithNewestUser([&](Player& player) { cleared = Server::HasCleared(player, StageOf(player, stage, difficulty)); });
    return cleared;
}

void TestServer::ClearStage(int64_t stage, Server::Difficulty difficulty) {
    WithNewestUser([&](Player& player) { Server::Clear(player, StageOf(player, stage, difficulty)); });
}

// OR REPLACE lets a lower score take the place of a higher one where the table's unique key
// matches. The other columns are fixed, so accuracy stays 0.9 whatever the score. The master
// column is true for Master alone; the other difficulties are told apart by their pattern.
void TestServer::SetBestScore(int64_t stage, int score, Server::Difficulty difficulty) {
    WithNewestUser([&](Player& player) {
        player.database.Run(
            "INSERT OR REPLACE INTO records (owner, patternId, master, score, maxCombo, accuracy, star, "
            "allCombo, updatedAt) VALUES (?, ?, ?, ?, 0, 0.9, 1, 0, ?)",
            {player.id, StageOf(player, stage, difficulty).pattern, difficulty == Server::Difficulty::Master, score,
             player.world.now});
    });
}

void TestServer::SetClearCount(int plays) {
    WithNewestUser([&](Player& player) {
        player.database.Run("UPDATE users SET clearCount = ? WHERE objectId = ?", {plays, player.id});
    });
}

void TestServer::SetLeagueTier(int tier) {
    WithNewestUser([&](Player& player) {
        player.database.Run("UPDATE users SET tier = ? WHERE objectId = ?", {tier, player.id});
    });
}

// Reads the catalogue and no user, so it works before anybody has signed up.
int TestServer::NoteCount(int64_t pattern) {
    int count = 0;
    Game().Transact([&](Server::World& world) { count = world.catalogue.patterns.at(pattern).notes; });
    return count;
}

// The game has no keeper when its state is in memory, so the levers for copies throw there instead
// of following a null pointer.
Server::CopyKeeper& TestServer::Keeper() {
    Server::CopyKeeper* keeper = Game().Keeper();
    if (!keeper) throw std::logic_error("a server in memory makes no copies");
    return *keeper;
}

void TestServer::SettleCopies() {
    Keeper().Settle();
}

int64_t TestServer::CopiesMade() {
    return Keeper().Made();
}

// Call this before the change whose copy is to stop, then AwaitHeldCopy, and ReleaseCopies at the
// end. SettleCopies belongs after the release, since a held copy is not yet made.
void TestServer::HoldCopies() {
    Keeper().Hold();
}

void TestServer::AwaitHeldCopy() {
    Keeper().AwaitHeld();
}

void TestServer::ReleaseCopies() {
    Keeper().Release();
}

void TestServer::FillStorage() {
    Game().Transact([](Server::World& world) {
        const int64_t pages = world.database.Integer("PRAGMA page_count");
        world.database.Integer(("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
    });
}

}  // namespace Testing
