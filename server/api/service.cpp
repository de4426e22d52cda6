/*
 * Takes a request from its route name to its JSON reply. Answer finds the handler, and Transact
 * runs it under a lock and inside a database transaction; exceptions become bare replies that
 * carry a code. When the game is kept in a file, a CopyKeeper is asked for a copy after changes,
 * and a last copy is made on shutdown.
 */
#include "server/api/service.h"

#include <fmt/core.h>

#include "server/storage/good_copies.h"
#include "server/storage/safekeeping.h"

namespace Server {
namespace {

std::string Reply(Code code, const Value& result, const Array& pushes) {
    return Value(Object{{"code", static_cast<int>(code)}, {"result", result}, {"invoke", pushes}}).ToJson();
}

}  // namespace

std::string BareReply(Code code) {
    return Reply(code, {}, {});
}

// Members are initialised in the order the class declares them, not the order here. The clock
// given to copies_ reads clock_ and clockOffset_, so both must be declared ahead of anything that
// calls it during construction.
Service::Service(const Options& options, const Value& build, Recovery& recovery)
    : routes_(MakeRoutes()),
      catalogue_(Catalogue::Load(options.contentFolder / "cdn", build["channelString"].Text())),
      apiVersion_(build["versionApi"].Integer()),
      clock_(options.clock),
      databaseFile_(options.databaseFile),
      copies_{.clock = [this] { return Now(); }},
      database_(OpenSavedGame(options.databaseFile, options.savedGameExpected, options.keptSignIns, recovery, copies_)),
      keeper_(databaseFile_.empty() ? nullptr : std::make_unique<CopyKeeper>(databaseFile_, copies_)) {}

Service::~Service() {
    if (!keeper_) return;
    // The keeper goes first, so that it is no longer there when the last copy is made.
    keeper_.reset();
    GoodCopies::Make(database_, databaseFile_, copies_);
}

std::string Service::Answer(const std::string& route, const std::string& token, const Array& parameters) {
    // The parameter count is part of the key, so a wrong count is refused here and handlers can
    // rely on their indices.
    const auto found = routes_.find({route, parameters.size()});
    if (found == routes_.end()) return BareReply(Code::InvalidRequest);

    try {
        std::string reply;
        Transact([&](World& world) {
            Call call(world, token, parameters, apiVersion_);
            if (found->second.access == Access::SignedIn) call.Caller();
            const Value result = found->second.handler(call);
            // Built inside the transaction, while the pushes are at hand, but returned only once
            // Transact has committed. If the commit throws, the client gets an error code and not
            // this reply.
            reply = Reply(Code::Success, result, world.pushes);
        });
        return reply;
    } catch (const Refusal& refusal) {
        return BareReply(refusal.code);
    } catch (const StorageFault& fault) {
        fmt::print(stderr, "SERVER:STORAGE:{}, {}\n", route, fault.what());
        return BareReply(fault.kind == StorageFault::Kind::Full ? Code::StorageFull : Code::StorageDamaged);
    } catch (const std::exception& error) {
        fmt::print(stderr, "SERVER:FAILED:{}, {}\n", route, error.what());
        return BareReply(Code::InternalError);
    }
}

void Service::Transact(const std::function<void(World&)>& work) {
    // Requests run one at a time. The lock is declared before the transaction, so it is released
    // after the transaction has ended, also when the handler throws.
    const std::lock_guard lock(mutex_);
    const int64_t changes = database_.Changes();
    Transaction transaction(database_);
    // The time is read once, so everything within a request sees the same `now`.
    World world{database_, catalogue_, Now()};
    work(world);
    transaction.Commit();
    // A request that only read leaves the count as it was, and asks for no copy.
    if (keeper_ && database_.Changes() != changes) keeper_->Request();
}

int64_t Service::Now() const {
    return clock_() + clockOffset_;
}

void Service::AdvanceClock(int64_t milliseconds) {
    clockOffset_ += milliseconds;
}

Service::RouteTable Service::MakeRoutes() {
    const std::pair<std::string, Routes> classes[] = {
        {"Account", AccountRoutes()},   {"Apple", AppleRoutes()},     {"CollectionGame", CollectionGameRoutes()},
        {"League", LeagueRoutes()},     {"Music", MusicRoutes()},     {"PianoInventory", PianoInventoryRoutes()},
        {"Platform", PlatformRoutes()}, {"Postbox", PostboxRoutes()}, {"Shop", ShopRoutes()},
        {"TourGame", TourGameRoutes()},
    };

    // Keys look like "Account/login" with 5, matching what Answer looks up.
    RouteTable table;
    for (const auto& [name, routes] : classes)
        for (const Route& route : routes)
            table.emplace(std::pair(name + '/' + route.method, route.parameterCount), route);
    return table;
}

}  // namespace Server
