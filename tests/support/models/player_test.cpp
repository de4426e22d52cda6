/*
 * Signs a guest in and checks the client's own reckoning of balances against what a new login
 * brings. SignUp opens the content if needed and stores the guest, whose credentials each later
 * LogIn uses again.
 */
#include "support/models/player_test.h"

#include <map>

#include "content/tour/tour.h"

using namespace Program::Model::Service::Content;

namespace Testing {
namespace {

std::map<std::string, int> Balances() {
    const auto quantity = [](Account::ItemCategoryType category) {
        const auto item = Account::GetGameItemByType(category);
        // A missing item counts as zero, so it equals an item held with quantity 0.
        return item ? item->quantity : 0;
    };
    return {
        {"gold", Account::GameMoney()},
        {"diamonds", Account::InAppCash()},
        {"tickets", Account::Ticket()},
        {"shields", quantity(Account::ItemCategoryType::Shield)},
        {"energy", quantity(Account::ItemCategoryType::EnergyBonus)},
    };
}

}  // namespace

void PlayerTest::SignUp(const std::string& nickname) {
    if (!Account::IsOpened()) OpenContent();
    guest = server.CreateGuest(nickname);
    LogIn();
}

void PlayerTest::LogIn() {
    const auto logIn = [this](auto done) {
        Account::Login(Account::AuthProviderType::Temp, guest.userId, guest.password, done);
    };
    // A failed assertion leaves LogIn at once, so the tour is not asked for without a login.
    ASSERT_EQ(Answer<Account::LoginResult>(logIn), Account::LoginResult::Ok);
    ASSERT_EQ(Answer<Tour::UpdateResult>([](auto done) { Tour::Update(done); }), Tour::UpdateResult::Ok);
}

void PlayerTest::ExpectBalancesOfFreshLogin() {
    // Taken before LogIn, which may overwrite these values.
    const auto reckoned = Balances();
    LogIn();
    EXPECT_EQ(reckoned, Balances());
}

void PlayerTest::Pass(std::chrono::milliseconds time) {
    // Otherwise a mixer listening here would have to render the whole leap.
    game.beforeFrame.Clear();
    server.AdvanceClock(time);
    game.StepBy(time);
    game.Step();
}

}  // namespace Testing
