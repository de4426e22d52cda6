#pragma once

#include "server/game/world.h"

namespace Server {

/// What is counted afresh each day.
enum class Daily { Adverts, RotationResets, MemberGifts, Plays };

/// A user, seen through the request's transaction. It holds no state of its own.
class Player {
public:
    Player(World& world, int64_t id) : world(world), database(world.database), catalogue(world.catalogue), id(id) {}

    /// The user's row.
    Value Profile() const;

    // `currency` is the item of diamonds, gold or tickets.
    int64_t Balance(int64_t currency) const;
    void SetBalance(int64_t currency, int64_t amount);
    void Credit(int64_t currency, int64_t amount);
    /// Refuses the request when the balance is too low.
    void Pay(int64_t currency, int64_t amount);

    /// Credits the tickets that time has brought, exactly as the client does between requests.
    void RechargeTickets();
    int TicketLimit() const;

    /// 1, and one more for every level gained with any composer.
    int64_t TotalLevel() const;
    bool IsMember() const;

    int64_t CountToday(Daily what) const;
    void AddToday(Daily what);

    World& world;
    Database& database;
    const Catalogue& catalogue;
    const int64_t id;

private:
    void SetLastTicketCharge(int64_t time);
};

}  // namespace Server
