/*
 * Runs sign-up, login, migration, renaming, rewards and items against a test server that can be
 * told to fail particular calls. The services answer through callbacks, and the fixture's helpers
 * turn those into return values by running the game until an answer arrives. The guest credential
 * is shared: signing up or switching players sets it, and the login helpers read it. Tests clear
 * the server's request log just before the part they want to count.
 */
#include <gmock/gmock.h>

#include "account/economy/reward.h"
#include "account/profile/information.h"
#include "account/sign_in/social_network.h"
#include "content/music/music_status.h"
#include "foundation/models/model.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Testing::Fault;
using testing::HasSubstr;
using testing::Not;

namespace {

using LoginResult = Account::LoginResult;
using Provider = Account::AuthProviderType;

// These are item ids, used as keys into the item model.
constexpr int64_t SHIELD = 11, ENERGY = 12;

class Accounts : public Testing::PlayerTest {
protected:
    // Login reports a result and a reason together, so this waits by itself instead of using
    // Answer. The callback writes to a local by reference, which is sound only because the
    // function returns after the answer has come.
    std::pair<LoginResult, Engine::Value> TryLogIn() {
        std::optional<std::pair<LoginResult, Engine::Value>> answer;
        Account::Login(Provider::Temp, guest.userId, guest.password,
                       [&](LoginResult result, Engine::Value reason) { answer.emplace(result, reason); });
        game.WaitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    // The begin and commit stages share a signature, so the caller chooses one by passing its
    // address.
    Account::CreateUserResult CreateUser(const std::string& nickname, decltype(&Account::CreateUserBegin) stage) {
        return Answer<Account::CreateUserResult>(
            [&](auto done) { stage(Provider::Temp, guest.userId, guest.password, nickname, done); });
    }

    Account::ChangeNicknameResult Rename(const std::string& nickname, bool checkOnly = false) {
        return Answer<Account::ChangeNicknameResult>(
            [&](auto done) { Account::ChangeNickname(nickname, done, checkOnly); });
    }

    Account::MigrateResult Migrate(Provider provider, const std::string& userId, const std::string& password) {
        return Answer<Account::MigrateResult>([&](auto done) { Account::Migrate(provider, userId, password, done); });
    }

    // Without a button the sign-in is quick and no panel is expected. With one, the panel has to
    // be answered by a tap before the result can arrive.
    SocialNetwork::Result SignInWith(SNS::ChannelType channel, const std::string& button = {}) {
        return Answer<SocialNetwork::Result>([&](auto done) {
            SocialNetwork::Login(channel, /*quick=*/button.empty(), done);
            if (button.empty()) return;
            // The panel appears some frames after the request, so tapping at once could miss it.
            game.WaitUntil([&] { return game.CanTap(button); });
            game.Tap(button);
        });
    }
};

TEST_F(Accounts, AGuestSignsUpChoosesANicknameAndLogsIn) {
    using enum Account::CreateUserResult;
    OpenContent();
    // Another player takes this nickname first, for the duplicate check below.
    server.CreateGuest("Fanny");
    EXPECT_EQ(Account::AutoLoginProvider(), std::nullopt);

    const auto signUp = [](auto done) { Account::Signup(Provider::Temp, "", "", done); };
    ASSERT_EQ(Answer<Account::SignupResult>(signUp), Account::SignupResult::Ok);
    EXPECT_EQ(Account::AutoLoginProvider(), Provider::Temp);

    // The guest channel hands back the credential made by the sign-up, which the following calls
    // use.
    const SocialNetwork::Result credential = SignInWith(SNS::ChannelType::None);
    guest = {credential.userId, credential.password};
    // Signing up creates a credential but no user; login finds none until a nickname has been
    // committed.
    EXPECT_EQ(TryLogIn().first, LoginResult::EmptyUser);

    EXPECT_EQ(CreateUser("", &Account::CreateUserBegin), InvalidParameterExcept);
    EXPECT_EQ(CreateUser("x", &Account::CreateUserBegin), ShortNickname);
    EXPECT_EQ(CreateUser("Fanny", &Account::CreateUserBegin), Duplicated);
    // Begin only checks the name, so committing the same one afterwards still succeeds.
    EXPECT_EQ(CreateUser("Robert", &Account::CreateUserBegin), Ok);
    EXPECT_EQ(CreateUser("Robert", &Account::CreateUserCommit), Ok);
    // The user exists by now, so even an unused nickname is refused.
    EXPECT_EQ(CreateUser("Felix", &Account::CreateUserCommit), AlreadyCreated);

    LogIn();
    EXPECT_EQ(Account::Nickname(), "Robert");
    EXPECT_EQ(Account::Ticket(), server.Tickets());
    EXPECT_FALSE(Account::IsAgreeTerms());
    EXPECT_EQ(Answer<Account::AgreeTermsResult>(&Account::AgreeTerms), Account::AgreeTermsResult::Ok);
    EXPECT_TRUE(Account::IsAgreeTerms());
    ExpectBalancesOfFreshLogin();

    // The printed forms must identify the player without giving away the password, as such text
    // easily ends up in a log.
    EXPECT_THAT(Account::GetInfo()->ToString(), AllOf(HasSubstr("Robert"), Not(HasSubstr(guest.password))));
    EXPECT_THAT(credential.ToString(), AllOf(HasSubstr(guest.userId), Not(HasSubstr(guest.password))));

    // Clearing the automatic login also empties the profile held in memory.
    Account::ClearAutoLogin();
    EXPECT_EQ(Account::AutoLoginProvider(), std::nullopt);
    EXPECT_EQ(Account::Nickname(), "");
    EXPECT_EQ(Account::Ticket(), 0);
}

TEST_F(Accounts, ARefusedLoginSignsOutAndAsksNothingMore) {
    SignUp();
    server.Requests().Clear();

    // Pairs each server code with the result the caller sees. Two codes share EmptyUser, and a
    // success code without a body counts as a failure.
    const std::pair<int, LoginResult> cases[] = {
        {-200, LoginResult::EmptyAuthentication},
        {-201, LoginResult::Incorrect},
        {-204, LoginResult::EmptyUser},
        {-205, LoginResult::EmptyUser},
        {-212, LoginResult::ThirdPartyExpired},
        {-220, LoginResult::Blocked},
        {100, LoginResult::Except},  // Without a result.
    };
    for (const auto& [code, expected] : cases) {
        // The fault is used up by one request, so each case meets only its own.
        server.Faults().Set("Account/login", Fault::Code(code).Once());
        EXPECT_EQ(TryLogIn().first, expected) << code;
        EXPECT_FALSE(Account::IsLoggedIn());
    }
    // One request per case shows that a refused login is neither retried nor followed by the later
    // steps.
    EXPECT_EQ(server.Requests().Count(), std::ssize(cases));
}

TEST_F(Accounts, ALaterStepThatFailsLeavesNoProfile) {
    SignUp();
    server.Requests().Clear();

    // Login is a chain of requests, and this one fails midway. The reason then carries the result
    // of the step that broke the chain.
    server.Faults().Set("CollectionGame/getStatus", Fault::Code(1).Once());
    const auto [result, reason] = TryLogIn();
    EXPECT_EQ(result, LoginResult::Except);
    EXPECT_TRUE(reason.Equals(MusicStatus::LoadResult::Except));
    // The ad count comes later in the chain, so it must not have been requested.
    EXPECT_EQ(server.Requests().Count("Account/getAdCount"), 0);

    // A success code is not enough: a misshapen or absent result in a later step must fail the
    // login too.
    const std::pair<const char*, Fault> damages[] = {
        {"Account/getAdCount", Fault::Reply(R"({"code":100,"result":[3]})")},
        {"Account/getAdCount", Fault::Code(100)},
        {"Account/getGameItemList", Fault::Code(100)},
    };
    for (const auto& [call, fault] : damages) {
        server.Faults().Set(call, fault.Once());
        EXPECT_EQ(TryLogIn().first, LoginResult::Except) << call;
        EXPECT_FALSE(Account::IsLoggedIn());
    }
}

TEST_F(Accounts, ALoginThatOutlivesTheServiceEndsSilently) {
    SignUp();
    // Signing up has set the automatic login. Clearing it lets the last check show that the
    // abandoned login did not set it again.
    Account::ClearAutoLogin();

    Account::Login(Provider::Temp, guest.userId, guest.password, [](auto, auto) { ADD_FAILURE(); });
    // Reopening the service while the request is under way makes the pending login obsolete.
    Account::Open();
    WaitForReplies();
    // The extra frames give a late continuation time to run, so the test would notice one.
    game.Step(30);

    EXPECT_FALSE(Account::IsLoggedIn());
    EXPECT_EQ(Account::AutoLoginProvider(), std::nullopt);
}

TEST_F(Accounts, TheLoginAnnouncesNewPacksInOrder) {
    SignUp();
    // The packs are listed as 2, 1 and must be announced in that order, not sorted.
    server.Faults().Set("Account/login", Fault::Reply(R"({"code":100,"result":{"shardedUser":{"nickname":"Clara"},
        "user":{"objectId":1},"unlockTourPack":[2,1]}})"));
    LogIn();

    EXPECT_EQ(Reward::PopFirst()->Tag(), "updatedTourPack:2");
    EXPECT_EQ(Reward::PopFirst()->Tag(), "updatedTourPack:1");
    EXPECT_FALSE(Reward::PopFirst());
}

TEST_F(Accounts, AStaleTokenIsRenewedAndARefusedRenewalSignsOut) {
    SignUp();
    // The first request meets a stale token. The service renews it once and repeats the request,
    // so the caller sees only Ok.
    server.Faults().Set("Account/getWelcomeGift", Fault::Code(-109).Once());
    EXPECT_EQ(Answer<Account::WelcomeGiftResult>(&Account::GetWelcomeGift), Account::WelcomeGiftResult::Ok);
    EXPECT_EQ(server.Requests().Count("Platform/updateAccessToken"), 1);
    EXPECT_TRUE(Account::GotWelcomeGiftBefore());

    using Result = Account::UpdateAccessTokenResult;
    // Without Once this fault stays in force, so the renewal cannot succeed on another attempt.
    server.Faults().Set("Platform/updateAccessToken", Fault::Code(-106));
    EXPECT_EQ(Answer<Result>(&Account::UpdateAccessToken), Result::Failed);
    EXPECT_FALSE(Account::IsLoggedIn());
}

TEST_F(Accounts, OnlyACommittedNicknameIsPaidFor) {
    using enum Account::ChangeNicknameResult;
    SignUp();
    // Set before the login, which is when the client reads its balance.
    server.SetDiamonds(35);
    server.CreateGuest("Fanny");
    LogIn();

    EXPECT_EQ(Rename("Fanny"), Duplicated);
    // A check alone neither renames the player nor takes any cash.
    EXPECT_EQ(Rename("Robert", /*checkOnly=*/true), Ok);
    EXPECT_EQ(Account::Nickname(), "Clara");
    EXPECT_EQ(Account::InAppCash(), 35);

    // The first change costs 10, taking the balance from 35 to 25.
    EXPECT_EQ(Rename("Robert"), Ok);
    EXPECT_EQ(Account::Nickname(), "Robert");
    EXPECT_EQ(Account::InAppCash(), 25);

    server.Requests().Clear();
    EXPECT_EQ(Rename("Felix"), NotEnoughMoney) << "the second change costs 30";
    // With 25 left and 30 needed, the client refuses by itself and sends nothing.
    EXPECT_EQ(server.Requests().Count(), 0);
    // The client has deducted the price on its own, so its balances are compared with those a new
    // login brings.
    ExpectBalancesOfFreshLogin();
}

TEST_F(Accounts, AGuestMovesToApple) {
    using enum Account::MigrateResult;
    SignUp();
    // Moving to the provider already in use is refused as Same.
    EXPECT_EQ(Migrate(Provider::Temp, guest.userId, guest.password), Same);

    const auto apple = SignInWith(SNS::ChannelType::Apple, "Panel/Approve");
    ASSERT_EQ(apple.status, SocialNetwork::Result::Status::Ok);

    // A refused move must leave the automatic login on the guest provider, or the next start would
    // use an account that was never linked.
    server.Faults().Set("Account/changeAuthentication", Fault::Code(-208).Once());
    EXPECT_EQ(Migrate(apple.authProvider, apple.userId, apple.password), AlreadyUsed);
    EXPECT_EQ(Account::AutoLoginProvider(), Provider::Temp);

    EXPECT_EQ(Migrate(apple.authProvider, apple.userId, apple.password), Ok);
    EXPECT_EQ(Account::AutoLoginProvider(), Provider::Apple);
    EXPECT_EQ(Account::UserId(), apple.userId);

    // The approval left a stored credential, so the quick sign-in needs no panel. The counts show
    // it was extended instead of exchanged a second time.
    const auto quick = SignInWith(SNS::ChannelType::Apple);
    EXPECT_EQ(server.Requests().Count("Apple/exchangeToken"), 1);
    EXPECT_EQ(server.Requests().Count("Apple/extendToken"), 1);
    // The new credential has to reach the guest's existing account, recognised here by its
    // nickname.
    const auto logIn = [&](auto done) { Account::Login(quick.authProvider, quick.userId, quick.password, done); };
    EXPECT_EQ(Answer<LoginResult>(logIn), LoginResult::Ok);
    EXPECT_EQ(Account::Nickname(), "Clara");
}

TEST_F(Accounts, AnAppleSignInAlwaysReportsAndDropsOnlyARefusedCredential) {
    using Status = SocialNetwork::Result::Status;
    constexpr auto APPLE = SNS::ChannelType::Apple;
    OpenContent();
    // Closing the panel must still call back, or the caller would wait without end.
    EXPECT_EQ(SignInWith(APPLE, "Panel/Cancel").status, Status::Cancelled);
    EXPECT_EQ(SignInWith(APPLE, "Panel/Approve").status, Status::Ok);

    // Neither reply settles whether the credential is valid: one is an unlisted code, the other a
    // success without a result. It is kept for another attempt.
    for (const int code : {1, 100}) {
        server.Faults().Set("Apple/extendToken", Fault::Code(code).Once());
        EXPECT_EQ(SignInWith(APPLE).status, Status::Unknown) << code;
        EXPECT_TRUE(SocialNetwork::IsLoggedIn(APPLE));
    }

    // This code refuses the credential outright, so it is dropped.
    server.Faults().Set("Apple/extendToken", Fault::Code(-201));
    EXPECT_EQ(SignInWith(APPLE).status, Status::InvalidAuthentication);
    EXPECT_FALSE(SocialNetwork::IsLoggedIn(APPLE));
}

TEST_F(Accounts, AnOlderBuildsCredentialLeavesThePreferences) {
    const Ext::Quelt3D::CachedString userId("hgqeipcdtuhmjqueyx"), password("lkrminabryl8m2favxgjrc");
    // Stores a credential in the older place and opens the service, which must remove it whichever
    // provider is set. The provider is set first because opening depends on it.
    const auto openWith = [&](Provider provider) {
        Account::SetAutoLogin(provider);
        userId.SetValue("old guest");
        password.SetValue("old secret");
        SocialNetwork::Open();
        EXPECT_FALSE(userId.HasValue() || password.HasValue());
    };
    OpenContent();

    // The player last used Apple, so the old guest values are discarded and not adopted.
    openWith(Provider::Apple);
    EXPECT_FALSE(SocialNetwork::IsLoggedIn(SNS::ChannelType::None));

    // For a guest the same values are taken over before they are removed.
    openWith(Provider::Temp);
    EXPECT_EQ(SignInWith(SNS::ChannelType::None).password, "old secret");
}

TEST_F(Accounts, DeviceValuesAreKeptForEachPlayerApart) {
    SignUp();
    // A copy is needed because the shared credential is overwritten by the second player's below.
    const auto clara = guest;
    const auto info = Account::GetInfo();
    EXPECT_EQ(info->LastPlayedPackageCode(), 2) << "the newest pack";

    info->SetTutorialCompleted(true);
    info->SetLastPlayedPackageCode(1);
    // Pack 2 was already the newest, so the player's choice of 1 stands. Pack 3 is newer and
    // becomes the last played.
    info->SetLastUpdatedPackageCode(2);
    EXPECT_EQ(info->LastPlayedPackageCode(), 1);
    info->SetLastUpdatedPackageCode(3);
    EXPECT_EQ(info->LastPlayedPackageCode(), 3);

    guest = server.CreateGuest("Fanny");
    LogIn();
    // The second player on the same device starts from defaults, unaffected by the first one's
    // values.
    EXPECT_FALSE(Account::TutorialCompleted());
    EXPECT_EQ(Account::LastPlayedPackageCode(), 2);

    guest = clara;
    LogIn();
    // Returning to the first player finds the value again, so switching players must not erase it.
    EXPECT_TRUE(Account::TutorialCompleted());
}

TEST_F(Accounts, GameItemsAreCountedByCategory) {
    using Category = Account::ItemCategoryType;
    using Items = MVC::Model<int64_t, Program::Model::Domain::Asset::ItemData>;
    SignUp();
    // The login must get past the null entry and the item id 999999. The zero quantity is for
    // ENERGY and the two for SHIELD.
    server.Faults().Set("Account/getGameItemList", Fault::Reply(R"({"code":100,"result":[null,
        {"itemId":999999,"quantity":1},{"itemId":12,"quantity":0},{"itemId":11,"quantity":2}]})"));
    LogIn();
    EXPECT_EQ(Account::GetGameItemByType(Category::Shield)->quantity, 2);

    Account::AddGameItemQuantity(Items::Get(SHIELD), -2);
    // At quantity 0 the category reports no item at all.
    EXPECT_FALSE(Account::GetGameItemByType(Category::Shield));

    // The quantity stops at 0, so adding one afterwards gives 1. If it could fall to -1, the
    // result would be 0.
    Account::AddGameItemQuantity(Items::Get(ENERGY), -1);
    Account::AddGameItemQuantity(Items::Get(ENERGY), 1);
    EXPECT_EQ(Account::GetGameItemByType(Category::EnergyBonus)->quantity, 1);
}

}  // namespace
