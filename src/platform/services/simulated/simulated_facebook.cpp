/*
 * Imitates Facebook's sign-in with a single record, the user's id, which is the whole session and
 * so outlasts the run. An approved login writes the record, and the token is always made from what
 * the record holds, for a login and a refresh alike. Initialise has to come before LogIn, because
 * it supplies the callback with which LogIn reports that the game is covered.
 */
#include "platform/runtime/format.h"
#include "platform/services/facebook_sign_in.h"
#include "platform/services/next_frame.h"
#include "platform/services/simulated/panel.h"
#include "platform/services/simulated/records.h"

namespace Engine {
namespace Simulated {
namespace {

constexpr const char* sessionKey = "facebook.session";

FacebookAnswer SessionAnswer() {
    const std::string userId = Records::Read(sessionKey);
    if (userId.empty()) return {.error = "There is no session"};
    // The id "facebook-1000" gives the token "simulated.facebook-1000".
    return {.token = FacebookToken{userId, "simulated." + userId}};
}

/// Knows one account for each data folder.
class Facebook : public FacebookSignIn, public Tracked {
public:
    void Initialise(const FacebookSettings&, Action done, Delegate<void(bool)> onGameShown) override {
        onGameShown_ = std::move(onGameShown);
        CallNextFrame({this, [this, done] {
                           // Set before the call, so that `done` already finds the service
                           // initialised.
                           initialised_ = true;
                           done();
                       }});
    }

    bool IsInitialised() const override { return initialised_; }
    /// Activations only feed the service's own statistics.
    void ReportActivation() override {}

    void LogIn(const std::vector<std::string>& permissions, Receiver receiver) override {
        std::string detail = "Sign in with a pretend account kept on this computer.";
        if (!permissions.empty()) detail += "\nThe game asks for: " + Join(", ", permissions) + ".";

        onGameShown_(false);
        Ask({"SimulatedFacebook", "Sign-in", "Continue with Facebook", detail, "Continue"},
            {this, [this, receiver](Choice choice) { Conclude(choice, receiver); }});
    }

    void RefreshToken(Receiver receiver) override {
        // The record is read when the frame comes, so a LogOut made in the meantime yields the
        // error.
        CallNextFrame([receiver] { receiver(SessionAnswer()); });
    }

    // A session left by an earlier run counts only once Initialise has finished.
    bool IsLoggedIn() const override { return initialised_ && !Records::Read(sessionKey).empty(); }
    void LogOut() override { Records::Write(sessionKey, ""); }

private:
    void Conclude(Choice choice, const Receiver& receiver) {
        // Undoes the `false` from LogIn whatever the choice, and before the receiver runs, so the
        // game is back on show when it hears the answer.
        onGameShown_(true);
        if (choice == Choice::Cancel) return receiver(FacebookAnswer{.cancelled = true});
        if (choice == Choice::Fail) return receiver(FacebookAnswer{.error = "Simulated failure"});

        // Must come before SessionAnswer, which reads the record back.
        Records::Write(sessionKey, Records::UserId("facebook"));
        receiver(SessionAnswer());
    }

    Delegate<void(bool)> onGameShown_;
    bool initialised_ = false;
};

}  // namespace
}  // namespace Simulated

std::shared_ptr<FacebookSignIn> FacebookSignIn::MakeStandIn() {
    return std::make_shared<Simulated::Facebook>();
}

}  // namespace Engine
