#pragma once

#include "server/game/world.h"

namespace Server {

enum class Provider { Guest, Facebook, Apple };

struct Credentials {
    Provider provider;
    std::string userId, password;
};

/// A way to sign in.
struct Login {
    int64_t id;
    std::optional<int64_t> owner;  ///< None until its user is made.
};

/// Makes a guest's login. The password is known only to the caller from here on.
Credentials CreateGuestLogin(World& world);

/// A guest's account, as the player who lost its sign-in would know it.
struct GuestAccount {
    int64_t user;
    std::string nickname;
    int64_t level;
    int64_t accounts;  ///< How many guests' accounts there are, this one among them.
};

/// The guest's account that was played last, or else made last; none when `credentials` prove a user's login.
std::optional<GuestAccount> LastPlayedGuest(World& world, const Credentials& credentials);

/// Gives the user's guest login a new password, which only the caller knows; the old one no longer proves it.
Credentials RenewGuestLogin(World& world, int64_t user);

/// Makes the login of a social account, whose token RequireVouchedFor has accepted.
int64_t CreateSocialLogin(World& world, const Credentials& credentials);

/// The login of that provider and user id, whatever the password.
std::optional<Login> FindLogin(World& world, const Credentials& credentials);

/// The login that `credentials` prove; refuses the request when they prove none.
Login Authenticate(World& world, const Credentials& credentials);

/// Refuses the request unless the password is a token that the social provider gave to that user.
void RequireVouchedFor(World& world, const Credentials& credentials);

/// Trades an identity token of Apple's for a token of this server, which then serves as the password.
std::string IssueAppleToken(World& world, const std::string& identityToken);
std::optional<std::string> AppleUserOf(World& world, const std::string& token);

/// Pushes a new access token and ends the user's others, except `spared`.
void IssueAccessToken(World& world, int64_t user, const std::string& spared = "");
std::optional<int64_t> UserOfAccessToken(World& world, const std::string& token);

}  // namespace Server
