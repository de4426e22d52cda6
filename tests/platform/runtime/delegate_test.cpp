/*
 * Checks delegates and listener lists where lifetimes matter: targets destroyed before the call,
 * and callables replaced or removed while they run.
 */
#include "platform/runtime/delegate.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Counter : Tracked {
    int count = 0;
    void Up() { ++count; }
    void Down() { --count; }
};

TEST(Delegate, IsEqualByFunctionAndTarget) {
    Counter a, b;
    EXPECT_EQ(Action(&a, &Counter::Up), Action(Ref(a), &Counter::Up));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&b, &Counter::Up));
    EXPECT_NE(Action(&a, &Counter::Up), Action(&a, &Counter::Down));

    const auto lambda = [] {};
    const Action first = lambda;
    EXPECT_EQ(first, Action(first));
    // Lambdas can't be compared, so only copies of one delegate are equal; wrapping the same
    // lambda again makes a different one.
    EXPECT_NE(first, Action(lambda));
}

TEST(Delegate, DoesNothingOnceItsTargetIsDestroyed) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const Action method{counter.get(), &Counter::Up};
    const Delegate<int()> lambda{counter.get(), [] { return 7; }};
    EXPECT_EQ(lambda(), 7);

    counter.reset();
    method();
    // With its target gone, a delegate returns the default value of its type, while the bare
    // reference throws.
    EXPECT_EQ(lambda(), 0);
    EXPECT_THROW(ref->Up(), NullError);
}

TEST(Delegate, SurvivesBeingReplacedByItsOwnCall) {
    std::string seen;
    Action action;
    action = [&, text = std::string(64, 'x')] {
        action = nullptr;
        // The text belongs to the lambda that was just replaced, so the call must keep that lambda
        // alive until it returns.
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Listeners, ACallGoesToThosePresentWhenItBegan) {
    Counter counter;
    Listeners<> listeners;
    listeners.Add([&] { listeners.Remove({&counter, &Counter::Up}); });
    listeners.Add({&counter, &Counter::Up});

    // Up is removed during this call but still runs, as it was present at the start; the second
    // call no longer reaches it.
    listeners();
    listeners();
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace Engine
