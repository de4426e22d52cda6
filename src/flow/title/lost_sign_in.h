#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Program::Presents {

/// A guest's account that the game's own server holds while the sign-in that led to it is missing: deleted, damaged,
/// or naming a login that the server does not know.
struct LostAccount {
    int64_t user = 0;
    std::string nickname;
    int64_t level = 1;
    int64_t accounts = 1;  ///< Guests' accounts that the server holds, this one among them.
};

/// A guest's sign-in, which the game keeps as it keeps one from a sign-up.
struct GuestSignIn {
    std::string userId, password;
};

/// How the title reaches the game's own server in the same process. Neither is set when the game plays on a server
/// elsewhere, which cannot vouch for a guest. Main thread only.
struct LostSignInHooks {
    /// The account that the player played last, unless the guest's sign-in that the game keeps (empty when it keeps
    /// none) proves one.
    std::function<std::optional<LostAccount>(const std::string& userId, const std::string& password)> find;
    /// A new sign-in for that account, in place of the lost one. None when it could not be made.
    std::function<std::optional<GuestSignIn>(int64_t user)> takeBack;
    /// Set by the title once it has looked, so that a soft restart does not ask again.
    bool looked = false;

    static LostSignInHooks& Get();
};

}  // namespace Program::Presents
