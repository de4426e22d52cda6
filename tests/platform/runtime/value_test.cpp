/*
 * Checks that Value hands back what it boxes, as the same type or a checked conversion, and how it
 * formats and compares.
 */
#include "platform/runtime/value.h"

#include <gtest/gtest.h>

#include "platform/runtime/error.h"
#include "platform/runtime/shared.h"

namespace Engine {
namespace {

enum class Tab { Shop, Post };

struct Padding {
    int first = 1;
};

// Comes second in Derived, so its address differs from the object's: a cast that kept the pointer
// unchanged would read first, 1, instead of second, 2.
struct Base {
    int second = 2;
};

struct Derived : Padding, Base {};

TEST(Value, ChecksItsCasts) {
    EXPECT_EQ(Value("text").As<std::string>(), "text");
    EXPECT_EQ(Value(size_t{1}).As<Tab>(), Tab::Post);
    EXPECT_EQ(Value(Tab::Post).As<int>(), 1);
    // 1 << 40 does not fit an int, so the cast must refuse it, not cut it down to 0.
    EXPECT_FALSE(Value(int64_t{1} << 40).TryAs<int>());
    EXPECT_FALSE(Value(-1).TryAs<uint64_t>());
    EXPECT_THROW(Value(1.5f).As<int>(), Error);
    EXPECT_THROW(Value().As<bool>(), Error);
}

TEST(Value, ReadsASharedPointerAsItsBase) {
    const Value boxed = MakeShared<Derived>();
    EXPECT_EQ(boxed.As<Shared<Base>>()->second, 2);
    EXPECT_FALSE(boxed.TryAs<Shared<std::string>>());
    EXPECT_FALSE(Value().As<Shared<Base>>());
}

TEST(Value, FormatsAndComparesWhatItHolds) {
    EXPECT_EQ(Format("{0:D2} {1} [{2}]", Value(5), Value(Tab::Shop), Value()), "05 Shop []");
    EXPECT_TRUE(Value("a").Equals(std::string("a")));
    EXPECT_FALSE(Value(1).Equals(2));
    EXPECT_FALSE(Value(1).Equals({}));
}

}  // namespace
}  // namespace Engine
