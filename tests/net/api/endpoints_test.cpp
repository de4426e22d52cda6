/*
 * Calls the API endpoints as a freshly registered guest and compares their results with the
 * simulated server's state. Call and Receive turn the asynchronous endpoints into plain function
 * calls: they send, wait for the replies, require code 100 and return what the callback got.
 * LastParameters shows how the latest request was encoded. Rewards arrive through a hook rather
 * than a result, so the fixture gathers their item ids in a list that tests compare or clear.
 */
#include <tuple>

#include "net/api/account.h"
#include "net/api/api_invoke.h"
#include "net/api/apple.h"
#include "net/api/collection_game.h"
#include "net/api/league.h"
#include "net/api/music.h"
#include "net/api/piano_inventory.h"
#include "net/api/platform.h"
#include "net/api/postbox.h"
#include "net/api/shop.h"
#include "net/api/tour_game.h"
#include "net/http/http_client.h"
#include "net/sign_in/channel.h"
#include "support/net/api_test.h"

using namespace Program::Model::Service::Api::Http;
using namespace std::chrono_literals;
using Engine::Json;
using Program::Core::Web::HttpClient;
using Type::AuthProviderType;
using Type::PatternType;

namespace {

constexpr auto CHANNEL = Type::ChannelType::GooglePlay;
constexpr auto ENGLISH = Type::Language::EN;
constexpr int64_t FIRST_NORMAL = 1011, FIRST_EASY = 1013, FIRST_PIANO = 201, SHIELD = 11;
const std::vector<int64_t> NO_ITEMS;

/// Every endpoint against the server's own route.
class EndpointsTest : public Testing::ApiTest {
protected:
    EndpointsTest() {
        Connect();
        HttpClient::UnregistExceptionHandlerAll();
        Program::Model::Service::Implement::ApiInvoke::GetHooks().addReward = [this](const auto& receipt) {
            rewards.push_back(receipt->itemId);
        };
        user = LogInAsNewGuest();
    }

    /// Calls the endpoint, which must succeed, and gives its one result or a tuple of its several.
    template <class... Parameters, class... Arguments>
    auto Call(Handle (*endpoint)(Parameters...), const Arguments&... arguments) {
        using Receiver = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
        // The receiver's type is the endpoint parameter right after the given arguments: with one
        // argument it is parameter 1, counted from 0. The default-made Receiver only carries that
        // type, so that Receive can deduce the callback's values from it.
        return Receive(Receiver(), [&](const Receiver& receiver) { return endpoint(arguments..., receiver); });
    }

    template <class... Values, class Send>
    auto Receive(Callback<Values...>, Send send) {
        std::tuple<Values...> results;
        // The lambda writes to a local tuple, so the replies must be in before this method
        // returns. The values are copied because they are only borrowed during the callback. If
        // the callback never runs, the caller gets default values along with the failed
        // expectation.
        const Handle handle = send([&](const Handle&, const Values&... values) { results = std::tie(values...); });
        WaitForReplies();
        EXPECT_EQ(handle->Code(), 100) << handle->Request()->Url();

        if constexpr (sizeof...(Values) == 1) {
            return std::get<0>(results);
        } else {
            return results;
        }
    }

    // Parsing and dumping again gives the parameters one spacing, so tests can compare them as
    // text. There must have been at least one request.
    std::string LastParameters() { return Json::Parse(server.Requests().Find().back().parameters).Dump(); }

    Object<Entity::User> user;
    std::vector<int64_t> rewards;
};

TEST_F(EndpointsTest, TheProfileIsKept) {
    Call(Account::agreeTerms);
    Call(Account::getWelcomeGift);
    Call(Account::changeNicknameBegin, "Fanny");
    Call(Account::changeNicknameCommit, "Fanny");
    Call(Account::setInlineMessage, "Hello");
    EXPECT_EQ(Call(Account::getDetailInformation, user->objectId)->message, "Hello");

    EXPECT_EQ(Call(Account::getAdReward, Type::AdPlatformType::APPLOVIN), 1);
    // Counts the single ad reward taken just above.
    EXPECT_EQ(Call(Account::getAdCount).value().at(0), 1);

    server.Grant(SHIELD, 2);
    EXPECT_EQ(Call(Account::getGameItemList).value().at(0)->quantity, 2);

    // Copied before the update, which replaces the token held by HttpClient.
    const std::string oldToken = HttpClient::AccessToken();
    Call(Platform::updateAccessToken);
    EXPECT_NE(HttpClient::AccessToken(), oldToken);
    // The server's clock has not been advanced in this test, so it still shows the start time.
    EXPECT_EQ(Call(Platform::getTimestamp), server.START_TIME);
}

TEST_F(EndpointsTest, AFacebookAccountSignsUpAndMovesToApple) {
    // The token has three parts joined by dots. The middle one names the subject ann, which is the
    // id that the account later moves to.
    const std::string idToken = "e30." + SNS::Channel::ToBase64SafeUrlString(Engine::AsBytes(R"({"sub":"ann"})"));
    // The inner call runs first, and the token it gets is the one that is extended into the
    // credential.
    const std::string credential = Call(Apple::extendToken, Call(Apple::exchangeToken, idToken + ".simulated", "code"));

    // Sent without a receiver, so neither a result nor a code is checked here; the wait of the
    // next Call follows it.
    Account::createAuthentication(AuthProviderType::Facebook, "7", "simulated.7", {});
    Call(Account::createUserBegin, AuthProviderType::Facebook, "7", "simulated.7", "Ann");
    Call(Account::createUserCommit, AuthProviderType::Facebook, "7", "simulated.7", CHANNEL, "Ann");
    Call(Account::login, AuthProviderType::Facebook, "7", "simulated.7", CHANNEL);
    // Parameters travel as an array in call order, enums as numbers: Facebook is 1 and GooglePlay
    // 2. The API version is added at the end, though the caller does not pass it.
    EXPECT_EQ(LastParameters(), Engine::Format(R"([1,"7","simulated.7",2,{0}])", HttpClient::ApiVersion()));

    Call(Account::changeAuthentication, AuthProviderType::Facebook, "7", "simulated.7", AuthProviderType::Apple, "ann",
         credential);
    // This login has three results, so they come back as a tuple. Finding the nickname Ann under
    // the Apple id shows that the account moved and was not created anew.
    const auto [shardedUser, ann, packs] = Call(Account::login, AuthProviderType::Apple, "ann", credential, CHANNEL);
    EXPECT_EQ(shardedUser->nickname, "Ann");
    EXPECT_EQ(ann->gold, server.Gold());
    EXPECT_TRUE(packs);
}

TEST_F(EndpointsTest, ACollectionPlayIsScoredAndRanked) {
    server.Grant(SHIELD);
    const auto session = Call(CollectionGame::start, FIRST_NORMAL, NO_ITEMS, std::vector{SHIELD});
    // The counts are all different, so a swapped pair of parameters would show up in the fields
    // compared below.
    const auto result = Call(CollectionGame::complete, session->objectId, 1, 2, 3, 4, 50, 40, 5, 0);
    EXPECT_EQ(std::tuple(result->miss, result->tier1, result->tier2, result->tier3, result->tier4),
              std::tuple(1, 2, 3, 4, 50));
    EXPECT_EQ(std::tuple(result->maxCombo, result->speed), std::tuple(40, 5));

    EXPECT_EQ(Call(CollectionGame::getStatus).value().at(0)->score, result->score);
    EXPECT_EQ(Call(CollectionGame::getCollection).value().size(), 3u);
    EXPECT_GT(Call(Music::getStatus, user->objectId).value().at(0)->exp, 0);

    EXPECT_NE(
        Call(CollectionGame::getRanking, FIRST_NORMAL, PatternType::Normal, 0).value().at(0)->publicData->nickname, "");
    EXPECT_FALSE(Call(CollectionGame::getMyRank, FIRST_NORMAL, PatternType::Normal).value().empty());
    // The difficulty is sent as a flag beside the pattern id, and Normal gives false.
    EXPECT_EQ(LastParameters(), "[1011,false]");
}

TEST_F(EndpointsTest, ATourStageIsClearedAndMasterIsRankedAsHardWithAFlag) {
    // Putting the whole note count into the last tier, with a combo of the same length, makes a
    // play without a miss, so the stage cannot end in a game over.
    const int notes = server.NoteCount(FIRST_EASY);
    const auto session = Call(TourGame::start, Type::TourType::Easy, 1, NO_ITEMS, NO_ITEMS);
    EXPECT_EQ(session->selectPatternId, FIRST_EASY);
    EXPECT_FALSE(Call(TourGame::complete, session->objectId, 0, 0, 0, 0, notes, notes, 1, 0, false)->isGameOver);
    EXPECT_EQ(Call(TourGame::getStatus).value().at(0)->easyLastStage, 1);

    EXPECT_FALSE(Call(TourGame::getRanking, 0, PatternType::Easy, 0).value().empty());
    EXPECT_EQ(LastParameters(), "[0,2,false,0]");
    Call(TourGame::getMyRank, 0, PatternType::Master);
    // Master goes out as difficulty 1 with the flag set, whereas Easy above is 2 with the flag
    // clear.
    EXPECT_EQ(LastParameters(), "[0,1,true]");

    // Forgets earlier rewards, so that whatever is in the list afterwards came from the pack.
    rewards.clear();
    server.SetDiamonds(10'000);
    Call(TourGame::unlockPack, 1);
    EXPECT_FALSE(rewards.empty());
}

TEST_F(EndpointsTest, ALeagueSeasonRunsFromJoiningToItsEnd) {
    Call(League::join);
    const auto group = Call(League::getGroupStatus);
    // A pattern id is the music id with one more digit. For music 101 this gives 1013, the value
    // of FIRST_EASY.
    const int64_t pattern = Call(Music::getRotationList)->music1 * 10 + 3;
    const int notes = server.NoteCount(pattern);

    const auto session = Call(League::start, pattern, NO_ITEMS, NO_ITEMS);
    const auto result = Call(League::complete, session->objectId, 0, 0, 0, 0, notes, notes, 1, 0);
    EXPECT_EQ(Call(League::getStatus, group->objectId).value().at(0)->score, result->score);
    EXPECT_TRUE(Call(League::takeComfortTicket));

    const auto [players, feeds] = Call(League::getGroupPlayers);
    // The count is signed, so the signed size is used to compare them.
    EXPECT_EQ(std::ssize(players.value()), group->count);
    EXPECT_FALSE(feeds.value().empty());
    EXPECT_EQ(Call(Music::rotationListReset)->resetCount, 1);

    // Takes the server beyond the end of the season. It has to come after the play and the group
    // checks, which need the season to be running.
    server.AdvanceClock(13h);
    EXPECT_TRUE(Call(League::seasonOff, ENGLISH)->nextTier);
}

TEST_F(EndpointsTest, APianoIsEarnedEquippedAndUpgraded) {
    constexpr int64_t PIANO_OF_A_COMBO = 204, LONG_PATTERN = 1122;
    // Called directly, since Call would report any code but 100 as a failure. The refusal is the
    // point here: no play is named that could have earned the piano, and both missing values are
    // sent as null.
    const Handle refused = PianoInventory::takePiano(PIANO_OF_A_COMBO, std::nullopt, std::nullopt, {});
    WaitForReplies();
    EXPECT_EQ(refused->Code(), -503);
    EXPECT_EQ(LastParameters(), "[204,null,null]");

    server.Grant(LONG_PATTERN);
    const auto session = Call(CollectionGame::start, LONG_PATTERN, NO_ITEMS, NO_ITEMS);
    // A play with 200 notes and a combo of 200 is what earns the piano; its session is named in
    // the next call as the proof.
    Call(CollectionGame::complete, session->objectId, 0, 0, 0, 0, 200, 200, 1, 0);
    Call(PianoInventory::takePiano, PIANO_OF_A_COMBO, Type::GameModeType::CollectionPlay, session->objectId);

    Call(PianoInventory::equip, PIANO_OF_A_COMBO);
    EXPECT_EQ(Call(PianoInventory::upgrade, FIRST_PIANO)->level, 2);
    const auto pianos = Call(PianoInventory::getStatus).value();
    // The piano owned from the start and the one just taken. The loop below then requires that
    // exactly the taken one is equipped.
    ASSERT_EQ(pianos.size(), 2u);
    for (const auto& piano : pianos) EXPECT_EQ(piano->equip, piano->pianoId == PIANO_OF_A_COMBO);
}

TEST_F(EndpointsTest, GiftsAreClaimedFromThePostbox) {
    const int64_t gift = server.PostGift(SHIELD, 1);
    const auto [over, messages] = Call(Postbox::getStatus, ENGLISH);
    EXPECT_FALSE(over);
    EXPECT_EQ(messages.value().at(0)->objectId, gift);

    Call(Postbox::getItem, gift);
    Call(Postbox::getItemAll);
    // The shield appears once, so claiming everything afterwards did not hand it out again. The
    // second entry comes from what was still in the postbox.
    EXPECT_EQ(rewards, (std::vector{SHIELD, Server::GOLD_ITEM}));
}

TEST_F(EndpointsTest, TheShopSellsForMoneyAndForDiamonds) {
    // The order id stands both in the argument and inside the receipt, and the two agree.
    Call(Shop::buyDiamond, 301, "a", R"({"orderId":"a","productId":"velmarto.diamonds.60"})");
    Call(Shop::buyGold, 601);
    Call(Shop::buyTicket, 501);
    // The purchase adds 60, and the gold and the ticket together take 30, so the balance ends 30
    // above the one at login.
    EXPECT_EQ(server.Diamonds(), user->diamond + 60 - 20 - 10);

    Call(Shop::buySubscription, 401, "b", R"({"orderId":"b","productId":"velmarto.prestige.7"})");
    EXPECT_EQ(Call(Account::getSubscription, ENGLISH)->remainDays, 7);
}

}  // namespace
