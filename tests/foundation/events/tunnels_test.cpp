#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/events/broadcast_tunnel.h"
#include "foundation/events/event_tunnel.h"
#include "foundation/events/sequencial_listener.h"

namespace Ext::Event {
namespace {

using Tunnel = BroadcastTunnel<std::string, int>;

class Broadcast : public testing::Test {
protected:
    void TearDown() override { Tunnel::RemoveAll(); }

    /// Logs its name and argument after running `onFirst` for the argument 1.
    Tunnel::Receiver Receiver(const std::string& name, const Engine::Action& onFirst = nullptr) {
        return [=, this](int arg) {
            if (arg == 1) onFirst();
            log += name + std::to_string(arg);
        };
    }

    std::string log;
};

TEST_F(Broadcast, HoldsBackTheSameKeyAndNestsOthers) {
    const auto a = Receiver("a", [] { Tunnel::Notify("key", 2); });
    const auto b = Receiver("b", [] {
        Tunnel::Notify("key", 3);
        Tunnel::Notify("other", 9);
    });
    Tunnel::Adds("key", std::vector{a, b, a});
    Tunnel::Add("other", Receiver("o"));

    Tunnel::Notify("key", 1);
    EXPECT_EQ(log, "a1o9b1a2b2a3b3");
}

TEST_F(Broadcast, ChangesDuringADispatchHoldFromTheNextOn) {
    const auto removed = Receiver("r");
    Tunnel::Add("key", Receiver("a", [&] {
                    Tunnel::Remove("key", removed);
                    Tunnel::Add("key", Receiver("n"));
                    Tunnel::Notify("key", 2);
                }));
    Tunnel::Add("key", removed);

    Tunnel::Notify("key", 1);
    EXPECT_EQ(log, "a1r1a2n2");
}

TEST_F(Broadcast, AReceiverMayDropItsOwnGroup) {
    Tunnel::Add("key", Receiver("a", [] {
                    Tunnel::Notify("key", 2);
                    Tunnel::RemoveAll();
                }));
    Tunnel::Add("key", Receiver("b"));

    Tunnel::Notify("key", 1);
    EXPECT_EQ(log, "a1b1");
}

TEST_F(Broadcast, AKeyStillWorksAfterAReceiverHasThrown) {
    Tunnel::Add("key", Receiver("a", [] {
                    Tunnel::Notify("key", 2);
                    throw Engine::Error("failed");
                }));
    Tunnel::Add("key", Receiver("b"));

    EXPECT_THROW(Tunnel::Notify("key", 1), Engine::Error);
    Tunnel::Notify("key", 3);
    EXPECT_EQ(log, "a3b3");
}

TEST_F(Broadcast, ARenamedGroupReplacesItsNamesakeAndEndsWithItsLastReceiver) {
    const auto moved = Receiver("m");
    Tunnel::Add("key", moved, "old");
    Tunnel::Add("key", Receiver("x"), "new");
    Tunnel::ChangeGroup("old", "new");

    Tunnel::Notify("key", 1, "old");
    Tunnel::Notify("key", 2, "new");
    EXPECT_EQ(log, "m2");

    EXPECT_TRUE(Tunnel::Remove("key", moved, "new"));
    EXPECT_FALSE(Tunnel::GetGroupIds());
}

TEST(EventTunnel, KeepsTheFirstReceiverOfAKey) {
    using Single = EventTunnel<int, int>;
    int sum = 0;
    Single::Regist(1, [&](int value) {
        Single::Unregist(1);
        sum += value;
    });
    EXPECT_THROW(Single::Regist(1, nullptr), Engine::ArgumentError);

    Single::Send(1, 5);
    Single::Send(1, 5);
    EXPECT_EQ(sum, 5);
}

TEST(SequencialListener, ListenersMayRemoveThemselvesAndOthers) {
    using Listener = ListenerList<std::string&>::Listener;
    ListenerList<std::string&> listeners;
    const Listener twice = [](std::string& log) { log += 't'; };
    const Listener last = [](std::string& log) { log += 'l'; };
    const Listener once = [&](std::string& log) {
        SequencialListener::UnregistListener(listeners, once);
        SequencialListener::UnregistListener(listeners, twice);
        log += 'o';
    };
    for (const auto& listener : {twice, once, twice, last}) SequencialListener::RegistListener(listeners, listener);

    std::string log;
    SequencialListener::CallListenersArg1(listeners, log);
    SequencialListener::CallListenersArg1(listeners, log);
    EXPECT_EQ(log, "toltl");
    EXPECT_FALSE(SequencialListener::UnregistListener(listeners, once));
}

}  // namespace
}  // namespace Ext::Event
