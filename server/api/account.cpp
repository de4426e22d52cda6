/*
 * Answers requests about logins, users, profiles, gifts and belongings. A newcomer first gets a
 * login, guest or social, then a user tied to it, and then logs in, which issues an access token.
 * Up to that point the handlers work from credentials in the parameters; those that change a
 * profile or give a gift work on the Call's caller. The service commits after a handler returns,
 * so a refusal thrown midway never reaches the commit.
 */
#include <utf8cpp/utf8.h>

#include "server/api/call.h"
#include "server/game/enrolment.h"
#include "server/game/statistics.h"

namespace Server {
namespace {

constexpr int LAST_CHANNEL = 2;
constexpr int LAST_ADVERT_PLATFORM = 1;
constexpr int MAX_MESSAGE_LENGTH = 100;

// Takes three parameters in a row, starting at `index`. ChangeAuthentication reads two such
// triples, at 0 and 3.
Credentials ReadCredentials(const Call& call, size_t index = 0) {
    return {call.Choice(index, Provider::Apple), call.Text(index + 1), call.Text(index + 2)};
}

Value Describe(const Credentials& credentials) {
    return Object{
        {"provider", static_cast<int>(credentials.provider)},
        {"userId", credentials.userId},
        {"password", credentials.password},
    };
}

// Signing up and in

Value CreateGuestAuthentication(Call& call) {
    return Describe(CreateGuestLogin(call.world));
}

Value CreateSocialAuthentication(Call& call) {
    const Credentials credentials = ReadCredentials(call);
    RequireVouchedFor(call.world, credentials);
    Require(!FindLogin(call.world, credentials), Code::AuthenticationExists);
    CreateSocialLogin(call.world, credentials);
    return Describe(credentials);
}

// Shared by both steps of creating a user, so that they refuse for the same reasons: bad
// credentials, a login that already has a user, or a nickname that is not free.
Login LoginWithoutUser(Call& call, const std::string& nickname) {
    const Login login = Authenticate(call.world, ReadCredentials(call));
    Require(!login.owner, Code::UserExists);
    RequireFreeNickname(call.world, nickname);
    return login;
}

Value CreateUserBegin(Call& call) {
    LoginWithoutUser(call, call.Text(3));
    return {};
}

// The begin step reserves nothing, so the checks run again here: the nickname may have been taken
// in between.
Value CreateUserCommit(Call& call) {
    const int channel = call.Int(3, 0, LAST_CHANNEL);
    const std::string& nickname = call.Text(4);
    CreateUser(call.world, LoginWithoutUser(call, nickname), nickname, channel);
    return {};
}

Value LogIn(Call& call) {
    call.Int(3, 0, LAST_CHANNEL);
    call.RequireApiVersion(4);
    const Login login = Authenticate(call.world, ReadCredentials(call));
    Require(login.owner.has_value(), Code::NoUser);

    // The caller has credentials but need not have a token, so the Player is built from the
    // login's owner and the recharge that Call::Caller would do is done here. It precedes the
    // query below, which reports the tickets.
    Player player(call.world, *login.owner);
    player.RechargeTickets();
    IssueAccessToken(call.world, player.id);

    const Value shardedUser = player.database.Row(
        "SELECT objectId, 1 AS shardId, ? AS authObjectId, nickname, channel FROM users WHERE objectId = ?",
        {login.id, player.id});
    const Value user = player.database.Row(
        "SELECT objectId, gold, diamond, nicknameReset, ticket, lastTicketCharge, termsAgree, welcomeGift, clearCount "
        "FROM users WHERE objectId = ?",
        {player.id});
    return Object{{"shardedUser", shardedUser}, {"user", user}, {"unlockTourPack", Array()}};
}

/// Moves the caller to a social account; the old login ends.
Value ChangeAuthentication(Call& call) {
    Player& player = call.Caller();
    const Credentials old = ReadCredentials(call, 0);
    const Credentials wanted = ReadCredentials(call, 3);
    call.RequireApiVersion(6);
    RequireVouchedFor(call.world, wanted);

    const auto existing = FindLogin(call.world, wanted);
    // Has to come before the old credentials are checked: the first request deleted the old login,
    // so a repeat would fail there.
    if (existing && existing->owner == player.id) return {};  // A repeated request.
    // A login that has no user yet may be taken over; one that belongs to another user may not.
    Require(!existing || !existing->owner, Code::AuthenticationExists);
    Require(Authenticate(call.world, old).owner == player.id, Code::IncorrectAuthentication);

    const int64_t login = existing ? existing->id : CreateSocialLogin(call.world, wanted);
    // Deleting goes first: it removes every login of the player, and would take the new one too if
    // that already had its owner.
    player.database.Run("DELETE FROM logins WHERE owner = ?", {player.id});
    player.database.Run("UPDATE logins SET owner = ? WHERE objectId = ?", {player.id, login});
    return {};
}

// The profile

Value AgreeTerms(Call& call) {
    call.world.database.Run("UPDATE users SET termsAgree = 1 WHERE objectId = ?", {call.Caller().id});
    return {};
}

Value ChangeNicknameBegin(Call& call) {
    RequireFreeNickname(call.world, call.Text(0));
    return {};
}

Value ChangeNicknameCommit(Call& call) {
    Player& player = call.Caller();
    const std::string& nickname = call.Text(0);
    const Value profile = player.Profile();
    // Leaves before the payment, so that a repeat is not charged again.
    if (profile["nickname"].Text() == nickname) return {};  // A repeated request.

    RequireFreeNickname(call.world, nickname);
    // The price follows from the number of changes made so far, so it is worked out before
    // nicknameReset goes up.
    player.Pay(DIAMOND_ITEM, player.catalogue.ResetPricesAfter(profile["nicknameReset"].Integer()).nickname);
    player.database.Run("UPDATE users SET nickname = ?, nicknameReset = nicknameReset + 1 WHERE objectId = ?",
                        {nickname, player.id});
    return {};
}

Value SetInlineMessage(Call& call) {
    const std::string& message = call.Text(0);
    // Counts code points, not bytes: 100 letters of two bytes each take 200 bytes and still pass.
    // Malformed UTF-8 makes utf8::distance throw, which the service answers with InternalError.
    Require(utf8::distance(message.begin(), message.end()) <= MAX_MESSAGE_LENGTH, Code::MessageLength);
    call.world.database.Run("UPDATE users SET message = ? WHERE objectId = ?", {message, call.Caller().id});
    return {};
}

Value GetDetailInformation(Call& call) {
    const Player player(call.world, call.Id(0));
    Require(!player.Profile().IsNull(), Code::NoUser);
    return PlayStatistics(player);
}

// Gifts and belongings

Value GetAdReward(Call& call) {
    Player& player = call.Caller();
    call.Int(0, 0, LAST_ADVERT_PLATFORM);
    // Tested before today's count goes up: with a limit of 5, a count of 4 still passes and a
    // count of 5 is refused.
    Require(player.CountToday(Daily::Adverts) < player.catalogue.settings.advertsPerDay, Code::AdvertLimit);

    player.AddToday(Daily::Adverts);
    player.Credit(TICKET_ITEM, 1);
    call.world.PushReceipts({{TICKET_ITEM, 1, "ads.ticket"}});
    return player.CountToday(Daily::Adverts);
}

Value GetAdCount(Call& call) {
    return Array{call.Caller().CountToday(Daily::Adverts), call.world.EndOfDay(call.world.Today())};
}

/// A second request succeeds and gives nothing: the client has no way out of a refusal here.
Value GetWelcomeGift(Call& call) {
    Player& player = call.Caller();
    if (player.Profile()["welcomeGift"].Flag()) return {};

    player.Credit(TICKET_ITEM, player.catalogue.settings.welcomeTickets);
    player.database.Run("UPDATE users SET welcomeGift = 1 WHERE objectId = ?", {player.id});
    return {};
}

/// The client takes the end to be `remainDays` whole days after `referenceDate`.
Value GetSubscription(Call& call) {
    call.RequireLanguage(0);
    const Value profile = call.Caller().Profile();
    const int64_t end = profile["memberUntil"].Integer();
    // Rounds up to whole days, and gives 0 once the membership is over. With 2.5 days left, 3.5
    // days less one divides to 3; referenceDate is then the end less 3 days, half a day ago, so
    // the client's sum lands exactly on the end.
    const int64_t remainingDays = std::max<int64_t>(end - call.world.now + DAY - 1, 0) / DAY;
    return Object{
        {"objectId", profile["objectId"]},
        {"owner", profile["objectId"]},
        {"holdDays", profile["memberDays"].Integer() - remainingDays},
        {"remainDays", remainingDays},
        {"referenceDate", end - remainingDays * DAY},
    };
}

Value GetGameItemList(Call& call) {
    return call.world.database.Rows("SELECT * FROM items WHERE owner = ? AND quantity > 0", {call.Caller().id});
}

}  // namespace

// The parameter count is part of a route's key, so createAuthentication can stand here twice: with
// no parameters it makes a guest login, with three a social one.
Routes AccountRoutes() {
    return {
        {"createAuthentication", 0, CreateGuestAuthentication, Access::Anyone},
        {"createAuthentication", 3, CreateSocialAuthentication, Access::Anyone},
        {"createUserBegin", 4, CreateUserBegin, Access::Anyone},
        {"createUserCommit", 5, CreateUserCommit, Access::Anyone},
        {"login", 5, LogIn, Access::Anyone},
        {"changeAuthentication", 7, ChangeAuthentication},
        {"agreeTerms", 0, AgreeTerms},
        {"changeNicknameBegin", 1, ChangeNicknameBegin},
        {"changeNicknameCommit", 1, ChangeNicknameCommit},
        {"setInlineMessage", 1, SetInlineMessage},
        {"getDetailInformation", 1, GetDetailInformation},
        {"getAdReward", 1, GetAdReward},
        {"getAdCount", 0, GetAdCount},
        {"getWelcomeGift", 0, GetWelcomeGift},
        {"getSubscription", 1, GetSubscription},
        {"getGameItemList", 0, GetGameItemList},
    };
}

}  // namespace Server
