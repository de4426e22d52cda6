/*
 * Feeds failed requests to the handler and checks whether the caller, a popup or a restart takes
 * over. A popup normally suspends further requests until the player taps a button; the tap then
 * leads to a retry or a restart. Fail builds the same request each time with another code, and the
 * steps list shows which of its two actions ran. The fixture opens the handler after the
 * application starts and closes it at the end.
 */
#include "core/errors/except_handler.h"

#include <gmock/gmock.h>

#include "core/app/restart.h"
#include "support/core/application_test.h"

using namespace Engine;
using Program::Restart;
using Program::Core::Present;
using Program::Model::Service::Implement::ExceptHandler;
using Program::View::Pop::Popup;
using testing::ElementsAre;

namespace {

class FailedRequests : public Testing::ApplicationTest {
protected:
    FailedRequests() {
        hooks.setHttpSuspended = [this](bool value) { suspended = value; };
        hooks.logout = [this] { steps.push_back("logout"); };
        Start();
        ExceptHandler::Open();
    }

    ~FailedRequests() override { ExceptHandler::Close(); }

    void Fail(int code, int option = 0) {
        ExceptHandler::Except({.code = code,
                               .externalOptionFlag = option,
                               .httpErrorStatus = "503",
                               .callback = [this] { steps.push_back("callback"); },
                               .retry = [this] { steps.push_back(suspended ? "early retry" : "retry"); }});
        // Gives the popup frames in which to appear before a test reads or taps it.
        game.Step(2);
    }

    ExceptHandler::Hooks& hooks = ExceptHandler::GetHooks();
    std::vector<std::string> steps;
    bool suspended = false;
};

TEST_F(FailedRequests, APopupHoldsTheClientUntilRetryIsTapped) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {-10001, "TIMEOUT", "-10001"},
        {-10003, "TIMEOUT", "-10003"},
        {-10002, "The server could not be reached.", "HTTPSTATUS:503"},
        {-111, "The server answered, but could not do this.", "CODE:-111"},
        {-102, "The server answered, but could not do this.", "CODE:-102"},
        {-901, "The disk is full, so your progress could not be saved.", "CODE:-901"},
    };

    for (const auto& [code, message, reason] : cases) {
        steps.clear();
        Fail(code);
        EXPECT_TRUE(suspended);
        EXPECT_EQ(game.TextOf("Message"), message);
        EXPECT_EQ(game.TextOf("Reason"), reason);

        game.Tap("Ok");
        EXPECT_THAT(steps, ElementsAre("retry"));
    }
}

TEST_F(FailedRequests, ACallerGetsTheCodesItAskedForButNeverAnExpiredTokenOrAFullDisk) {
    ExceptHandler::SetHandledApiCode(-702);
    ExceptHandler::SetHandledApiCode(-107);
    ExceptHandler::SetHandledApiCode(-901);
    Fail(-702);
    // Code 0 goes straight to the callback without being registered.
    Fail(0);
    Fail(-10001, ExceptHandler::FLAG_IGNORE);
    EXPECT_FALSE(Popup::IsShownPop());

    // Registered above like -702, yet it still brings up a popup and does not call back: the list
    // below holds three callbacks, from the three earlier requests.
    Fail(-901);
    EXPECT_TRUE(Popup::IsShownPop());
    Popup::Purge();

    Fail(-107);
    EXPECT_THAT(steps, ElementsAre("callback", "callback", "callback", "logout"));
    EXPECT_EQ(game.TextOf("Message"), "Your account was signed in on another device.");
    EXPECT_EQ(game.TextOf("Reason"), "DUPLICATED:-107");

    game.Tap("Ok");
    EXPECT_TRUE(Restart::IsRestarting());
}

TEST_F(FailedRequests, ADamagedSaveOffersOnlyToQuit) {
    Fail(-902);
    // The path names the popup with a single button, so there is neither a retry nor a cancel to
    // choose.
    EXPECT_EQ(game.TextOf("NetworkPopup1Btn/Message"), "Your saved game is damaged and could not be read.");
    EXPECT_EQ(game.TextOf("NetworkPopup1Btn/Reason"), "CODE:-902");
    EXPECT_EQ(game.TextOf("NetworkPopup1Btn/Ok/Label"), "QUIT");
    EXPECT_TRUE(steps.empty());
}

TEST_F(FailedRequests, TheBackKeyGoesToThePopup) {
    std::optional<bool> isOk;
    Present::SetIsEnableBackButton(true);
    ExceptHandler::NetworkExceptWithBack("why", [&](const auto& result) { isOk = result->isOk; });
    game.Step(2);

    game.Back();
    // The value is still empty if the popup never answered, and an empty optional does not equal
    // false, so this also proves that the answer came.
    EXPECT_EQ(isOk, false);
    EXPECT_FALSE(suspended);
}

TEST_F(FailedRequests, NoPopupSurvivesARestart) {
    ExceptHandler::CustomExcept("Title", "Message", "OK", "", "", nullptr);
    // Comes while another popup is already up, so the restart has to clear both popups and the
    // screen lock.
    Fail(-10001);
    game.Tap("NetworkPopup2Btn/Cancel");
    WaitForRestart();

    EXPECT_FALSE(Popup::IsShownPop() || Popup::ScreenLocked());
    // Cancelling leads to the restart without running the request's retry or callback.
    EXPECT_TRUE(steps.empty());
}

TEST_F(FailedRequests, AChannelUpdateRenewsTheTokenUnlessThereIsNewContent) {
    auto renewal = ExceptHandler::RenewalResult::Ok;
    // Keeps the callback of the update check, so the test chooses when the answer comes and can
    // look at the suspended state before it.
    Delegate<void(bool)> answerCheck;
    hooks.isLoggedIn = [] { return true; };
    hooks.checkAssetUpdate = [&](auto callback) { answerCheck = callback; };
    hooks.updateAccessToken = [&](auto callback) { callback(renewal); };

    Fail(-109);
    EXPECT_TRUE(suspended);
    // False means no new content: the token is renewed, and the request is then retried.
    answerCheck(false);
    EXPECT_THAT(steps, ElementsAre("retry"));

    // The hook reads this variable by reference, so the next renewal fails without a new hook.
    renewal = ExceptHandler::RenewalResult::Except;
    Fail(-109);
    answerCheck(false);
    game.Step(2);
    EXPECT_EQ(game.TextOf("Reason"), "RELOGIN FAILED:Except");
    Popup::Purge();

    // A check that cannot start is treated like one that found new content: the player is told of
    // an update, and confirming it lifts the suspension.
    hooks.checkAssetUpdate = [](auto) { throw StateError("a check is running"); };
    Fail(-109);
    EXPECT_EQ(game.TextOf("Title"), "UPDATED");
    game.Tap("Ok");
    EXPECT_FALSE(suspended);
}

}  // namespace
