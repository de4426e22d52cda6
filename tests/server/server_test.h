#pragma once

#include <gmock/gmock.h>

#include "client.h"
#include "support/server/test_server.h"

namespace Testing {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The numbers of `TourGame/start`.
enum TourType { NORMAL, HARD, MASTER, EASY };

/// A server with one new player, who is logged in.
class ServerTest : public testing::Test {
protected:
    ServerTest() { client.SignUp("Clara"); }

    Reply Start(const std::string& mode, int64_t pattern) {
        return client.Send(mode + "/start", {pattern, Array(), Array()});
    }

    Reply StartStage(TourType type, int64_t stage) {
        return client.Send("TourGame/start", {int{type}, stage, Array(), Array()});
    }

    /// The parameters of `complete` for a play that misses its first notes and is perfect from there on.
    Array Report(const Value& session, int misses = 0) {
        const int hits = server.NoteCount(session["patternId"].Integer()) - misses;
        Array report = {session["objectId"], misses, 0, 0, 0, hits, hits, 1, 0};
        if (!session["stageId"].IsNull()) report.push_back(false);
        return report;
    }

    Reply Play(const std::string& mode, int64_t pattern, int misses = 0) {
        return client.Send(mode + "/complete", Report(Start(mode, pattern).result, misses));
    }

    Value PlayStage(TourType type, int64_t stage, int misses = 0) {
        return client.Ask("TourGame/complete", Report(StartStage(type, stage).result, misses));
    }

    /// The Easy pattern of the rotation's piece 1, 2 or 3.
    int64_t RotationPattern(int slot) {
        return client.Ask("Music/getRotationList")["music" + std::to_string(slot)].Integer() * 10 + 3;
    }

    TestServer server;
    Client client{server.Port()};
};

/// The parameters of a purchase in the simulated store.
inline Array Purchase(int64_t product, const std::string& sku, const std::string& transaction) {
    return {product, transaction, Value(Server::Object{{"orderId", transaction}, {"productId", sku}}).ToJson()};
}

}  // namespace Testing
