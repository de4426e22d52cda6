/*
 * Covers the life cycle of singleton services and the observer bus built as one of them. Two
 * sample services write their opening and closing to a shared list, from which the first test
 * reads the exact order. The bus tests open the observer in the fixture, subscribe receivers that
 * append to a list, and compare that list after notifying. Closing or reopening matters in both
 * halves, since it ends a generation and drops subscriptions.
 */
#include "core/singleton/singleton.h"

#include <gmock/gmock.h>

#include "core/observer/observer.h"
#include "support/foundation/error_text.h"

using namespace Engine;
using namespace Program::Core;
using Ext::Async::CancellableSignal;
using testing::ElementsAre;

namespace Sample {

std::vector<std::string> steps;

// Each letter makes a distinct type, so the services have separate states and generations.
template <char NAME>
struct Service : ContentsSingletonMT<Service<NAME>> {
    struct _Singleton : ISingleton {
        void OpenSingleton() override { Note("open "); }
        void CloseSingleton() override { Note("close "); }
        // Writes "while closed" if the service does not count as open inside a hook, so the
        // expected list also proves that it is open during both.
        static void Note(std::string step) { steps.push_back(Service::IsOpened() ? step + NAME : "while closed"); }
    };

    static Shared<ISingleton> NewSingleton() { return MakeShared<_Singleton>(); }
};

}  // namespace Sample

namespace {

TEST(Singleton, EveryCloseIsAGenerationAndTheDisposerClosesEachServiceOnce) {
    using A = Sample::Service<'A'>;
    using B = Sample::Service<'B'>;

    // Closing what was never opened leaves no step and does not count as a generation.
    A::Close();
    A::Open();
    EXPECT_EQ(A::Generation(), 0);

    const auto signal = A::CreateGenerationSignal();
    B::Open();
    EXPECT_FALSE(CancellableSignal::IsCancelled(signal));
    // Opening again while open closes first, which adds "close A" and "open A", ends generation 0
    // and cancels its signal. Opening B had left that signal alone.
    A::Open();
    EXPECT_TRUE(CancellableSignal::IsCancelled(signal));

    ContentsSingletonDisposer::Run();
    // Nothing is open any more, so neither this nor B::Close adds a step.
    ContentsSingletonDisposer::Run();
    B::Close();
    EXPECT_THAT(Sample::steps, ElementsAre("open A", "open B", "close A", "open A", "close A", "close B"));
    EXPECT_EQ(A::Generation(), 2);
}

class ObserverBus : public testing::Test {
protected:
    ObserverBus() { Observer::Open(); }
    ~ObserverBus() override { Observer::Close(); }

    std::vector<std::string> heard;

public:
    // Public because the tests are derived classes, in which &ObserverBus::Hear would not compile
    // for a protected member.
    void Hear(int value) { heard.push_back(ToText(value)); }
};

TEST_F(ObserverBus, AnEqualReceiverRemovesOneKeysSubscription) {
    Observer::Add<int>("a", {this, &ObserverBus::Hear});
    // An equal receiver under the same key is not added twice: the value 1 is heard once, and a
    // single removal is enough.
    Observer::Add<int>("a", {this, &ObserverBus::Hear});
    Observer::Add<int>("b", {this, &ObserverBus::Hear});
    Observer::SetGroup("renamed");
    Observer::Notify("a", 1);

    EXPECT_TRUE(Observer::Remove<int>("a", {this, &ObserverBus::Hear}));
    EXPECT_FALSE(Observer::Remove<int>("a", {this, &ObserverBus::Hear}));
    Observer::Notify("a", 2);
    Observer::Notify("b", 3);

    // Reopening drops the subscription to "b", so 4 is not heard.
    Observer::Open();
    Observer::Notify("b", 4);
    EXPECT_THAT(heard, ElementsAre("1", "3"));
}

TEST_F(ObserverBus, AChangeIsStoredBeforeItIsHeardAndNoChangeIsSilent) {
    const auto store = [&](int) { heard.push_back("stored"); };
    Observer::Add<int>("a", {this, &ObserverBus::Hear});

    // The value equals the old one, so it is neither stored nor sent.
    EXPECT_FALSE(Observer::TryNotify("a", 5, 5, store));
    EXPECT_TRUE(Observer::TryNotify("a", 6, 5, store));
    EXPECT_THAT(heard, ElementsAre("stored", "6"));
}

TEST_F(ObserverBus, ValuesAreConvertedOrRefusedWithoutBeingQuoted) {
    Observer::Add<std::optional<int64_t>>("tier", [&](auto tier) { heard.push_back(tier ? ToText(*tier) : "none"); });
    Observer::Add<std::string>("text", [&](const std::string& text) { heard.push_back(text); });
    Observer::Add("text", [&] { heard.push_back("plain"); });

    Observer::Notify("tier", std::optional<int64_t>(7));
    Observer::Notify("tier", std::optional<int64_t>());
    // A string literal reaches the std::string receiver converted, and also the receiver that
    // takes no value, in order of subscription.
    Observer::Notify("text", "vip");
    EXPECT_THAT(heard, ElementsAre("7", "none", "vip", "plain"));

    // The message must name the type that was sent but not its content, which could be private.
    const std::string error = Testing::ErrorText([] { Observer::Notify("tier", "secret"); });
    EXPECT_THAT(error, testing::AllOf(testing::HasSubstr("string"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(ObserverBus, OnlyRemovalWorksWhileClosed) {
    // The fixture's destructor closes the observer a second time, which must do no harm.
    Observer::Close();
    Observer::Clear();
    EXPECT_FALSE(Observer::Remove<int>("a", {this, &ObserverBus::Hear}));
    EXPECT_EQ(Testing::ErrorText([] { Observer::Notify("a"); }),
              "SINGLETON:NOT_OPENED:Program.Core.Observer._Singleton");
}

}  // namespace
