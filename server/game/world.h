#pragma once

#include "server/sheets/catalogue.h"
#include "server/storage/database.h"

namespace Server {

inline constexpr int64_t MINUTE = 60'000;
inline constexpr int64_t DAY = 24 * 60 * MINUTE;

/// Goods that the server has granted, for the client to credit and show. The tag tells it how.
struct Receipt {
    int64_t item, quantity;
    std::string tag;
};

/// Everything that one request works with, inside its transaction.
struct World {
    /// Days count from 1970 and begin at midnight in the server's zone.
    int64_t Today() const;
    int64_t EndOfDay(int64_t day) const;
    const std::array<int64_t, 3>& LeagueComposers(int64_t day) const;

    /// Adds an instruction for the client to the reply.
    void Push(const char* name, Array parameters = {});
    /// Pushes nothing when there are none.
    void PushReceipts(const std::vector<Receipt>& receipts);

    Database& database;
    const Catalogue& catalogue;
    int64_t now;
    Array pushes;
};

}  // namespace Server
