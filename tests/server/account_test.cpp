/*
 * Sends account calls to a test server and checks the codes that come back: 100 for success, and
 * mostly negative ones for refusals. The fixture's client is already signed up as Clara; a test
 * that needs a second player signs up another Client, which keeps its own token. Ask is for calls
 * that must succeed, Send for those whose code or pushes matter. Time passes only by moving the
 * server's clock, so charges and limits can be checked to the millisecond.
 */
#include "server_test.h"

namespace Testing {
namespace {

using Account = ServerTest;

TEST_F(Account, LoginTellsWhatIsMissing) {
    // These are credentials without a user yet. They give -204 at login, where an unknown id gives
    // -200 and a wrong password -201.
    const Value fresh = client.Ask("Account/createAuthentication");
    EXPECT_EQ(client.Send("Account/login", {0, "nobody", "x", 2, 1}).code, -200);
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, fresh["password"], 2, 1}).code, -201);
    EXPECT_EQ(client.Send("Account/login", {0, fresh["userId"], fresh["password"], 2, 1}).code, -204);
    EXPECT_EQ(client.Send("Account/createUserCommit", {0, client.userId, client.password, 2, "Again"}).code, -206);
}

TEST_F(Account, ALoginEndsEarlierTokensButARenewalSurvivesALostAnswer) {
    // The copy takes the current token with it, so it still holds the old one after the login
    // below.
    Client elsewhere = client;
    client.LogIn();
    EXPECT_EQ(elsewhere.Send("Account/getAdCount").code, -107);
    EXPECT_EQ(elsewhere.Send("Platform/updateAccessToken", {1}).code, -106);
    EXPECT_EQ(Client(server.Port()).Send("Music/getStatus", {client.user}).code, -107);

    const std::string first = client.token;
    // The server renews the token but its answer is lost, so Send returns code 0 and the client
    // keeps the old token. The second renewal must accept that old token, or a single lost answer
    // would lock the player out.
    server.Faults().Set("Platform/updateAccessToken", Fault::LoseAnswer().Once());
    EXPECT_EQ(client.Send("Platform/updateAccessToken", {1}).code, 0);
    client.Ask("Platform/updateAccessToken", {1});
    EXPECT_NE(client.token, first);
    client.Ask("Account/getAdCount");
}

TEST_F(Account, TheGameAloneTakesBackTheGuestPlayedLastAndTheLostSignInEnds) {
    Client later(server.Port());
    // Robert is the newer account, but Clara plays after him. The guest is therefore chosen by the
    // last play and not by the sign-up.
    later.SignUp("Robert");
    Play("CollectionGame", 1013);  // Clara's play is the last.
    EXPECT_FALSE(server.FindLostGuest(client.userId, client.password)) << "her sign-in still proves her account";

    // No sign-in, an unknown id and a wrong password are all treated as a lost sign-in and lead to
    // the same guest.
    for (const auto& [userId, password] :
         {std::pair<std::string, std::string>{"", ""}, {"nobody", "x"}, {client.userId, "wrong"}}) {
        const auto found = server.FindLostGuest(userId, password);
        ASSERT_TRUE(found) << userId;
        EXPECT_EQ(found->user, client.user);
        EXPECT_EQ(found->nickname, "Clara");
        EXPECT_EQ(found->level, 1);
        EXPECT_EQ(found->accounts, 2);
    }

    // Taking back keeps the user id and gives a new password, so the old password fails with -201
    // and only the renewed one logs in.
    const auto renewed = server.TakeBackGuest(client.user);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->userId, client.userId);
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, client.password, 2, 1}).code, -201);
    EXPECT_EQ(client.Send("Account/getAdCount").code, -107) << "the lost sign-in's token ends too";
    EXPECT_EQ(client.Send("Account/login", {0, renewed->userId, renewed->password, 2, 1}).code, 100);
    EXPECT_FALSE(server.TakeBackGuest(-1));
}

TEST_F(Account, AnotherUsersThingsAreOutOfReach) {
    const Value session = Start("CollectionGame", 1013).result;
    const int64_t gift = server.PostGift(1, 5);
    // Clara has to join first, or there would be no group for the other player to ask about.
    client.Ask("League/join");
    const Value league = client.Ask("League/getGroupStatus")["objectId"];

    Client other(server.Port());
    other.SignUp("Robert");
    EXPECT_EQ(other.Send("CollectionGame/complete", Report(session)).code, -400);
    EXPECT_EQ(other.Send("Postbox/getItem", {gift}).code, -602);
    EXPECT_EQ(other.Send("League/getStatus", {league}).code, -705);
    // Clara's id and password are right here, but the call carries Robert's token, and that is
    // enough to refuse it.
    EXPECT_EQ(
        other.Send("Account/changeAuthentication", {0, client.userId, client.password, 1, "7", "simulated.7", 1}).code,
        -201);
}

TEST_F(Account, NicknamesKeepTheSheetsRulesAndAChangeIsChargedOnce) {
    // The accented name takes more bytes than the one of thirteen letters and still passes, so the
    // length is counted in characters. Names are compared without regard to case: CLARA is refused
    // even to Clara herself.
    const std::pair<const char*, int> cases[] = {
        {"A", -202},     {"Thirteenchars", -202}, {"Éééééééééééé", 100}, {"1st", -203},       {"a__b", -203},
        {"a';--", -203}, {"a_b_2", 100},          {"CLARA", -207},       {"LargoMina", -207},
    };
    for (const auto& [nickname, code] : cases)
        EXPECT_EQ(client.Send("Account/changeNicknameBegin", {nickname}).code, code) << nickname;

    // The second Fanny changes nothing and is free, so a commit can be repeated after a lost
    // answer. The two real changes cost 10 and then 30, and the begin calls above cost nothing.
    for (const char* nickname : {"Fanny", "Fanny", "Amy"}) client.Ask("Account/changeNicknameCommit", {nickname});
    EXPECT_EQ(server.Diamonds(), 150 - 10 - 30);
    EXPECT_EQ(client.LogIn()["nicknameReset"].Integer(), 2);
}

TEST_F(Account, AGuestMovesToASocialAccountThatNobodyElseHas) {
    Client other(server.Port());
    other.SignUp("Robert");
    const auto move = [](Client& guest, const char* token) {
        return guest.Send("Account/changeAuthentication", {0, guest.userId, guest.password, 1, "7", token, 1}).code;
    };

    // The token proves account 8 while the call names account 7, so it does not match.
    EXPECT_EQ(move(client, "simulated.8"), -212);
    EXPECT_EQ(move(client, "simulated.7"), 100);
    // Repeating a finished move succeeds, while another guest asking for the same account gets
    // -208.
    EXPECT_EQ(move(client, "simulated.7"), 100);
    EXPECT_EQ(move(other, "simulated.7"), -208);

    // The guest id is gone after the move; the same user is now reached through provider 1.
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, client.password, 2, 1}).code, -200);
    EXPECT_EQ(client.Ask("Account/login", {1, "7", "simulated.7", 2, 1})["shardedUser"]["nickname"].Text(), "Clara");
}

TEST_F(Account, AppleSignsInWithTheTokenThatTheServerGaveThatUser) {
    EXPECT_EQ(client.Send("Apple/exchangeToken", {"e30.e30.simulated", "code"}).code, -201);
    // Only a token that exchangeToken handed out can be extended.
    EXPECT_EQ(client.Send("Apple/extendToken", {"guess"}).code, -200);

    const Value first = client.Ask("Apple/exchangeToken", {"e30.eyJzdWIiOiJhbm5hIn0.simulated", "code"});  // anna
    const Value token = client.Ask("Apple/extendToken", {first});
    // The token was given for anna, so it cannot open an account under another name.
    EXPECT_EQ(client.Send("Account/createAuthentication", {2, "berta", token}).code, -212);
    client.Ask("Account/createAuthentication", {2, "anna", token});
    EXPECT_EQ(client.Send("Account/createAuthentication", {2, "anna", token}).code, -208);
    client.Ask("Account/createUserCommit", {2, "anna", token, 2, "Anna"});
    EXPECT_EQ(client.Ask("Account/login", {2, "anna", token, 2, 1})["shardedUser"]["nickname"].Text(), "Anna");
}

TEST_F(Account, TicketsRechargeFromWhenTheyFellBelowTheLimit) {
    // Five hours at the full ten tickets must not count towards later charges. Charging starts
    // when the first ticket is spent.
    server.AdvanceClock(5h);
    for (int i = 0; i < 3; ++i) Start("CollectionGame", 1013);
    const int64_t spentAt = server.Now();

    server.AdvanceClock(29min);
    const Value user = client.LogIn();
    // Three starts leave 7. One ticket comes back every ten minutes, so 29 minutes bring two, and
    // the charge time moves by 20 minutes so that the other nine still count.
    EXPECT_EQ(user["ticket"].Integer(), 9);
    EXPECT_EQ(user["lastTicketCharge"].Integer(), spentAt + 20 * 60'000);

    server.AdvanceClock(5h);
    EXPECT_EQ(client.LogIn()["ticket"].Integer(), 10);

    server.SetTickets(0);
    EXPECT_EQ(Start("CollectionGame", 1013).code, -211);
}

TEST_F(Account, FreeTicketsAreLimited) {
    for (int i = 0; i < 2; ++i) EXPECT_THAT(client.Send("Account/getWelcomeGift").pushes, IsEmpty());
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(client.Send("Account/getAdReward", {1}).Receipts(), ElementsAre("3x1:ads.ticket"));
    EXPECT_EQ(client.Send("Account/getAdReward", {1}).code, -216);
    // The five ads give one ticket each, and the welcome gift gives five once although it is asked
    // for twice. Gifts may go above the limit of ten, which only holds back the charging over
    // time.
    EXPECT_EQ(server.Tickets(), 10 + 5 + 5);

    const Value count = client.Ask("Account/getAdCount");
    EXPECT_EQ(count[0].Integer(), 5);
    // The second value is the time at which the ads are allowed again. One millisecond before it
    // the call is still refused, and at that very moment the count starts over at 1.
    server.AdvanceClock(std::chrono::milliseconds(count[1].Integer() - server.Now() - 1));
    EXPECT_EQ(client.Send("Account/getAdReward", {1}).code, -216);
    server.AdvanceClock(1ms);
    EXPECT_EQ(client.Ask("Account/getAdReward", {1}).Integer(), 1);
}

TEST_F(Account, TheInlineMessageIsShownWithTheStatistics) {
    Play("CollectionGame", 1013);
    Play("CollectionGame", 1012, 5);
    client.Ask("Account/setInlineMessage", {"Bach's \"best\""});
    // A message of 101 characters is refused and leaves the earlier one in place, as the text read
    // back below shows, quotes included.
    EXPECT_EQ(client.Send("Account/setInlineMessage", {std::string(101, 'a')}).code, -218);

    const Value statistics = client.Ask("Account/getDetailInformation", {client.user});
    EXPECT_EQ(statistics["message"].Text(), "Bach's \"best\"");
    EXPECT_EQ(statistics["totalPlay"].Integer(), 2);
    EXPECT_EQ(statistics["allComboCount"].Integer(), 1);
    EXPECT_EQ(statistics["bestScore"].Integer(), 1'010'000);
    EXPECT_EQ(statistics["maxDiffPatternId"].Integer(), 1012);
}

}  // namespace
}  // namespace Testing
