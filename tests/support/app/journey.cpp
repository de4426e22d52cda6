/*
 * Closes each journey: a failed test leaves a screenshot and skips the resting checks, while any
 * other must settle with a present or a popup in view.
 */
#include "support/app/journey.h"

#include "views/popups/popup.h"

namespace Testing {

void Journey::TearDown() {
    if (!game.IsRunning()) return;

    if (HasFailure()) {
        game.Screenshot(std::string("failed_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        return;
    }
    game.WaitUntilSettled();
    EXPECT_TRUE(Program::Core::Present::IsShown() || Program::View::Pop::Popup::OpenCount() > 0)
        << "the present is left hidden";
}

}  // namespace Testing
