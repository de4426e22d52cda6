#pragma once

#include <chrono>

#include "server/http/faults.h"
#include "server/http/request_log.h"
#include "server/local_server.h"
#include "server/sheets/rows.h"

namespace Server {
class CopyKeeper;
class Player;
}  // namespace Server

namespace Testing {

using Server::Fault;

/// The real server on a free port, with its state in memory, a log of requests, and a clock that stands still.
///
///     server.Faults().Set("Account/login", Fault::Code(-220).Once());
///     server.Faults().Set("cdn/res/", Fault::Status(404));
///     EXPECT_EQ(server.Requests().Count("Account/login"), 2);
class TestServer : public Server::LocalServer {
public:
    /// Noon of 15 January 2030 in the server's zone: twelve hours before the day and its league end.
    static constexpr int64_t START_TIME = 1'894'676'400'000;

    /// What the default server is made with, for a test that wants another clock or a database file.
    static Server::Options DefaultOptions();

    explicit TestServer(Server::Options options = DefaultOptions());

    /// What the manifest gives as "api" and "cdn".
    std::string ApiAddress() const;
    std::string CdnAddress() const;

    // Levers that reach past the routes. A client learns of a change only when it next asks, mostly at its next login.

    int64_t Now();
    void AdvanceClock(std::chrono::milliseconds time);

    struct Guest {
        std::string userId, password;
    };

    /// Makes a guest's login and its user, as a sign-up that accepted the terms would.
    Guest CreateGuest(const std::string& nickname = "Clara");

    // The rest is about the newest user.

    int64_t Gold() { return Balance(Server::GOLD_ITEM); }
    int64_t Diamonds() { return Balance(Server::DIAMOND_ITEM); }
    int64_t Tickets() { return Balance(Server::TICKET_ITEM); }
    void SetGold(int64_t amount) { SetBalance(Server::GOLD_ITEM, amount); }
    void SetDiamonds(int64_t amount) { SetBalance(Server::DIAMOND_ITEM, amount); }
    void SetTickets(int64_t amount) { SetBalance(Server::TICKET_ITEM, amount); }

    /// Gives any item of the item sheet at once: a shield, a piano, a pattern, a membership.
    void Grant(int64_t item, int64_t quantity = 1);

    /// Returns the message's id.
    int64_t PostGift(int64_t item, int64_t quantity, std::chrono::milliseconds lifetime = std::chrono::days(7));

    /// Clearing a stage on Normal or Hard also clears it on Easy.
    bool HasCleared(int64_t stage, Server::Difficulty difficulty = Server::Difficulty::Easy);
    /// With its rewards.
    void ClearStage(int64_t stage, Server::Difficulty difficulty = Server::Difficulty::Easy);

    /// The user's best score of the stage's pattern, as if a play had kept it.
    void SetBestScore(int64_t stage, int score, Server::Difficulty difficulty = Server::Difficulty::Easy);

    /// How many plays the user has completed.
    void SetClearCount(int plays);

    /// The tier of the next season that the user joins.
    void SetLeagueTier(int tier);

    /// How many notes a perfect play of the pattern reports.
    int NoteCount(int64_t pattern);

    // The good copies of a database file, which the server makes in the background after each change.

    /// Waits until the copies that the changes so far call for are made.
    void SettleCopies();
    /// How many were made in the background.
    int64_t CopiesMade();
    /// Until ReleaseCopies, each copy stops half way: it has begun to read the database and written nothing yet.
    void HoldCopies();
    /// Waits until a copy has stopped half way.
    void AwaitHeldCopy();
    void ReleaseCopies();

    /// Lets the database grow no further, as a full disk would: a request that needs another page is refused.
    void FillStorage();

private:
    Server::CopyKeeper& Keeper();
    void WithNewestUser(const std::function<void(Server::Player&)>& work);
    int64_t Balance(int64_t currency);
    void SetBalance(int64_t currency, int64_t amount);
};

}  // namespace Testing
