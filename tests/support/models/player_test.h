#pragma once

#include <memory>
#include <optional>

#include "account/profile/account.h"
#include "support/models/models_test.h"

namespace Testing {

/// All the models, with a guest to sign in as.
class PlayerTest : public ModelsTest {
protected:
    using ModelsTest::ModelsTest;

    /// Makes a guest on the server and logs in, opening the content first if need be.
    void SignUp(const std::string& nickname = "Clara");

    /// Logs the guest in afresh, and fetches the tour's progress as the title screen does.
    void LogIn();

    /// Logs in afresh, and expects the gold, diamonds, tickets and play items that the client has reckoned with so far.
    void ExpectBalancesOfFreshLogin();

    /// Moves the clocks of the game and the server on in one leap. No sound is mixed from then on.
    void Pass(std::chrono::milliseconds time);

    /// Hands `operation` a callback, steps until that is called, and gives its first value.
    template <class Result>
    Result Answer(auto operation) {
        const auto answer = std::make_shared<std::optional<Result>>();
        operation([answer](Result result, const auto&...) { *answer = result; });
        game.WaitUntil([&] { return answer->has_value(); }, 30s, "the operation's answer");
        return answer->value();
    }

    TestServer::Guest guest;
};

}  // namespace Testing
