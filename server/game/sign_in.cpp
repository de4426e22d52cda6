/*
 * Keeps logins, which prove who somebody is, apart from access tokens, which stand for a user
 * afterwards. A login is found by provider and user id; a guest then proves it by password, a
 * social user by a token. An Apple identity token is first traded through IssueAppleToken, and the
 * result serves as the password. Passwords and issued tokens are stored as hashes, so the plain
 * text exists just in what these functions return or push.
 */
#include "server/game/sign_in.h"

#include "server/game/player.h"
#include "server/protocol/crypto.h"

namespace Server {
namespace {

// The client's stand-ins for the providers mark their tokens with this word in place of a signature.
constexpr std::string_view SIMULATED_PREFIX = "simulated.";
constexpr std::string_view SIMULATED_SUFFIX = ".simulated";

constexpr size_t GUEST_ID_LENGTH = 16;

// UserOfAccessToken passes its row on unchecked, so a missing row must read as a null owner here,
// just like a login whose user is not made yet.
std::optional<int64_t> OwnerOf(const Value& row) {
    return row["owner"].IsNull() ? std::nullopt : std::optional(row["owner"].Integer());
}

// Sets no owner: a new login belongs to nobody until its user is made.
int64_t InsertLogin(World& world, const Credentials& credentials, const Value& passwordHash) {
    return world.database.Integer(
        "INSERT INTO logins (provider, userId, passwordHash) VALUES (?, ?, ?) RETURNING objectId",
        {static_cast<int>(credentials.provider), credentials.userId, passwordHash});
}

/// The subject of "header.claims.simulated"; empty for any other text.
std::string SubjectOf(std::string_view identityToken) {
    if (!identityToken.ends_with(SIMULATED_SUFFIX)) return "";
    identityToken.remove_suffix(SIMULATED_SUFFIX.size());
    // Drops the header and its dot, leaving the claims. Without a dot, find gives npos, which
    // wraps to 0 when 1 is added, and nothing is removed.
    identityToken.remove_prefix(identityToken.find('.') + 1);

    // Text that is not base64, or claims that do not parse, end as an empty subject, which
    // IssueAppleToken refuses.
    const auto claims = Value::Parse(FromBase64(identityToken).value_or(""));
    return claims ? (*claims)["sub"].Text() : "";
}

}  // namespace

Credentials CreateGuestLogin(World& world) {
    // The user id and the password come from separate secrets, so the id tells nothing about the
    // password.
    const Credentials credentials{Provider::Guest, MakeSecret().substr(0, GUEST_ID_LENGTH), MakeSecret()};
    InsertLogin(world, credentials, HashSecret(credentials.password));
    return credentials;
}

std::optional<GuestAccount> LastPlayedGuest(World& world, const Credentials& credentials) {
    try {
        // A proven login without an owner goes on to the search, like a failed proof.
        if (Authenticate(world, credentials).owner) return std::nullopt;
    } catch (const Refusal&) {
        // They prove nothing, as none at all do.
    }

    // The window count is taken before the limit, so the single row still carries the number of
    // all guest accounts. Accounts are ordered by their latest session start; those never played
    // come last, and equal ones are ordered newest first.
    const Value row = world.database.Row(
        "SELECT users.objectId, users.nickname, COUNT(*) OVER () AS accounts FROM users "
        "JOIN logins ON logins.owner = users.objectId AND logins.provider = ? "
        "ORDER BY (SELECT MAX(startAt) FROM sessions WHERE sessions.owner = users.objectId) DESC NULLS LAST, "
        "users.objectId DESC LIMIT 1",
        {static_cast<int>(Provider::Guest)});
    if (row.IsNull()) return std::nullopt;

    const Player player(world, row["objectId"].Integer());
    return GuestAccount{player.id, row["nickname"].Text(), player.TotalLevel(), row["accounts"].Integer()};
}

// The user id stays the same, so what changes for the guest is the password.
Credentials RenewGuestLogin(World& world, int64_t user) {
    const Value row = world.database.Row("SELECT objectId, userId FROM logins WHERE owner = ? AND provider = ?",
                                         {user, static_cast<int>(Provider::Guest)});
    Require(!row.IsNull(), Code::NoAuthentication);

    const Credentials credentials{Provider::Guest, row["userId"].Text(), MakeSecret()};
    world.database.Run("UPDATE logins SET passwordHash = ? WHERE objectId = ?",
                       {HashSecret(credentials.password), row["objectId"]});
    // Access tokens outlive a password change by themselves, so they are deleted to sign out
    // whoever still holds one.
    world.database.Run("DELETE FROM accessTokens WHERE owner = ?", {user});
    return credentials;
}

int64_t CreateSocialLogin(World& world, const Credentials& credentials) {
    // A social login has no password hash, as its proof is checked against the provider's token
    // each time.
    return InsertLogin(world, credentials, {});
}

std::optional<Login> FindLogin(World& world, const Credentials& credentials) {
    const Value row = world.database.Row("SELECT objectId, owner FROM logins WHERE provider = ? AND userId = ?",
                                         {static_cast<int>(credentials.provider), credentials.userId});
    if (row.IsNull()) return std::nullopt;
    return Login{row["objectId"].Integer(), OwnerOf(row)};
}

// An unknown login and a wrong guest password are refused with different codes.
Login Authenticate(World& world, const Credentials& credentials) {
    const auto login = FindLogin(world, credentials);
    Require(login.has_value(), Code::NoAuthentication);

    if (credentials.provider == Provider::Guest) {
        // The comparison is made on hashes, so HashSecret must give the same text for the same
        // password every time. The token lookups below depend on this too.
        Require(world.database.Exists("SELECT 1 FROM logins WHERE objectId = ? AND passwordHash = ?",
                                      {login->id, HashSecret(credentials.password)}),
                Code::IncorrectAuthentication);
    } else {
        RequireVouchedFor(world, credentials);
    }
    return *login;
}

void RequireVouchedFor(World& world, const Credentials& credentials) {
    // A guest has no provider to vouch for it, so this is refused before any token is looked at.
    Require(credentials.provider != Provider::Guest && !credentials.userId.empty());
    // An unknown Apple token yields no user, and an empty optional equals no user id, so it is
    // refused without a separate check.
    const bool vouched = credentials.provider == Provider::Facebook
                             ? credentials.password == std::string(SIMULATED_PREFIX) + credentials.userId
                             : AppleUserOf(world, credentials.password) == credentials.userId;
    Require(vouched, Code::ProviderRefused);
}

std::string IssueAppleToken(World& world, const std::string& identityToken) {
    const std::string userId = SubjectOf(identityToken);
    Require(!userId.empty(), Code::IncorrectAuthentication);

    const std::string token = MakeSecret();
    // From here on the token stands for this user id, and AppleUserOf finds it by the hash.
    world.database.Run("INSERT INTO appleTokens VALUES (?, ?)", {HashSecret(token), userId});
    return token;
}

std::optional<std::string> AppleUserOf(World& world, const std::string& token) {
    const Value row = world.database.Row("SELECT userId FROM appleTokens WHERE hash = ?", {HashSecret(token)});
    return row.IsNull() ? std::nullopt : std::optional(row["userId"].Text());
}

void IssueAccessToken(World& world, int64_t user, const std::string& spared) {
    const std::string token = MakeSecret();
    // The old tokens go before the new one is inserted; the other way round, this statement would
    // delete the new one as well.
    world.database.Run("DELETE FROM accessTokens WHERE owner = ? AND hash != ?", {user, HashSecret(spared)});
    world.database.Run("INSERT INTO accessTokens VALUES (?, ?)", {HashSecret(token), user});
    // The push is how the plain token reaches the client, as the table holds its hash.
    world.Push("newAccessToken", {token});
}

std::optional<int64_t> UserOfAccessToken(World& world, const std::string& token) {
    return OwnerOf(world.database.Row("SELECT owner FROM accessTokens WHERE hash = ?", {HashSecret(token)}));
}

}  // namespace Server
