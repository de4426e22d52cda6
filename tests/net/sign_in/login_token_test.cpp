/*
 * Checks how a login token is stored, read back, moved and removed. A cached token is a group of
 * entries under one key per channel: the user, the type, a count, and one numbered entry per
 * token. Tests write or look up those entries directly, so they depend on the exact key names.
 * Credentials::Reload comes before a check wherever the stored entries matter rather than those in
 * memory.
 */
#include "net/sign_in/login_token.h"

#include <gtest/gtest.h>

#include "net/sign_in/login_result.h"
#include "platform/engine/storage/preferences.h"
#include "platform/services/credentials.h"
#include "support/platform/driver.h"

using namespace Engine;
using namespace SNS;
using Tokens = LoginToken::Tokens;

namespace {

const std::string APPLE = "sns.channel.apple.logintoken";

class LoginTokenTest : public ::testing::Test {
protected:
    Testing::Driver game;
};

TEST_F(LoginTokenTest, ATokenLastsBetweenRunsAndLeavesNothingOfALongerOne) {
    // Three tokens are cached, then exchanged for one, so the entries .1 and .2 have to go. The
    // empty user and type passed to Exchange keep "ann" and "KIND".
    LoginToken::Create(ChannelType::Apple, "ann", {"a", "b", "c"}, "KIND", true)->Exchange("", "", {"d"}, true);
    // A token without a user is refused, and ann's cache stays in place.
    EXPECT_FALSE(LoginToken::Create(ChannelType::Apple, "", {"e"}, "KIND", true));
    Credentials::Reload();

    const auto token = LoginToken::CreateFromCache(ChannelType::Apple);
    EXPECT_EQ(token->GetUserId(), "ann");
    EXPECT_EQ(token->GetTokenType(), "KIND");
    EXPECT_EQ(token->GetTokens(), Tokens{"d"});
    EXPECT_FALSE(Credentials::Has(APPLE + ".1"));

    LoginToken::DeleteCache(ChannelType::Apple);
    Credentials::Reload();
    for (const char* entry : {".user", ".type", ".count", ".0"}) EXPECT_FALSE(Credentials::Has(APPLE + entry));
}

TEST_F(LoginTokenTest, OnlyAPositiveCountMakesAToken) {
    Credentials::SetString(APPLE + ".user", "ann");
    Credentials::SetString(APPLE + ".0", "a");
    for (const int count : {0, -1}) {
        // The user and the first token are there, so it is the count alone that rules the cache
        // out.
        Credentials::SetInt(APPLE + ".count", count);
        EXPECT_FALSE(LoginToken::HasCache(ChannelType::Apple));
        EXPECT_FALSE(LoginToken::CreateFromCache(ChannelType::Apple));
    }

    // The count decides the length: entry .1 was never written and is read as an empty text.
    Credentials::SetInt(APPLE + ".count", 2);
    EXPECT_EQ(LoginToken::CreateFromCache(ChannelType::Apple)->GetTokens(), (Tokens{"a", ""}));
}

// Only a run's first touch of a cache migrates it, so this uses the one cache that no other test touches.
TEST_F(LoginTokenTest, ATokenInThePreferencesMovesToTheCredentialStore) {
    // Type 7 has no name of its own, so its cache goes under "unknown".
    const std::string base = "sns.channel.unknown.logintoken";
    Preferences::SetString(base + ".user", "ann");
    Preferences::SetInt(base + ".count", 1);
    Preferences::SetString(base + ".0", "a");

    // Reading the cache is what moves it; no separate call is needed.
    EXPECT_EQ(LoginToken::CreateFromCache(ChannelType{7})->GetTokens(), Tokens{"a"});
    Credentials::Reload();
    EXPECT_EQ(Credentials::GetString(base + ".0"), "a");
    for (const char* entry : {".user", ".count", ".0"}) EXPECT_FALSE(Preferences::Has(base + entry));
}

TEST_F(LoginTokenTest, TheTextFormsMaskTheTokens) {
    const LoginResult result{.loginToken = LoginToken::Create(ChannelType::None, "ann", {"secret"}, "KIND", false)};
    // Shows that the token is printed at all; without this the next check would also pass for a
    // result that left it out.
    EXPECT_NE(result.ToString().find(result.loginToken->ToString()), std::string::npos);
    EXPECT_EQ(result.ToString().find("secret"), std::string::npos);
}

}  // namespace
