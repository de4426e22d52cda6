#pragma once

#include <atomic>
#include <mutex>

#include "server/api/call.h"
#include "server/local_server.h"
#include "server/storage/copy_keeper.h"
#include "server/storage/good_copies.h"

namespace Server {

/// The JSON text of a reply that holds nothing but its code.
std::string BareReply(Code code);

/// The game behind the envelope: the routes, the sheets and the database. Safe on any thread.
class Service {
public:
    /// `build` is the client's build settings. What became of a damaged database goes to `recovery`.
    Service(const Options& options, const Value& build, Recovery& recovery);
    /// Makes a last good copy of the database, once no request can arrive any more.
    ~Service();

    /// The JSON text of the reply to a call of `route`, such as "Account/login".
    std::string Answer(const std::string& route, const std::string& token, const Array& parameters);

    /// Runs `work` alone, in one transaction that is undone when it throws. What it changes is copied soon after.
    void Transact(const std::function<void(World&)>& work);

    /// None for a database in memory.
    CopyKeeper* Keeper() { return keeper_.get(); }

    int64_t Now() const;
    void AdvanceClock(int64_t milliseconds);

private:
    /// Routes are told apart by their parameter count too, since one method has two forms.
    using RouteTable = std::map<std::pair<std::string, size_t>, Route>;

    static RouteTable MakeRoutes();

    const RouteTable routes_;
    const Catalogue catalogue_;
    const int64_t apiVersion_;
    const std::function<int64_t()> clock_;
    const std::filesystem::path databaseFile_;
    std::atomic<int64_t> clockOffset_ = 0;
    std::mutex mutex_;
    GoodCopies::Run copies_;  ///< Before the database, whose start makes its first copy.
    Database database_;
    std::unique_ptr<CopyKeeper> keeper_;  ///< After the database, whose start makes the first copy.
};

}  // namespace Server
