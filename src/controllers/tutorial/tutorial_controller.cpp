/*
 * Shows a how-to-play popup of three pages and restores the top bar afterwards. OpenTutorialPopup
 * hides the bar, then loads the popup either at once or behind a locked wait screen; both ways end
 * in the same `open` step. Closing the popup marks the tutorial as completed before the caller's
 * end action runs. `openPopup` remembers the popup between the calls, so that CloseTutorialPopup
 * can reach it.
 */
#include "controllers/tutorial/tutorial_controller.h"

#include <utility>

#include "account/profile/information.h"
#include "content/settings/locale.h"
#include "controllers/without_top_bar.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "screens/tutorial/tutorial_popup.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Action;
using Engine::Ref;
using Engine::Shared;
using View::Pop::Popup;
using View::Pop::Content::TutorialPopup;

namespace {

constexpr const char* POPUP_NAME = "Content/TutorialPopup";
constexpr int64_t LOCALE_BACK = 4000001;

Ref<Popup> openPopup;

/// A page's five texts have consecutive ids.
TutorialPopup::Params::LayoutData Page(int64_t firstId, const std::string& top, const std::string& advice) {
    // For the holding page `firstId` is 4002001, so the title has that id, the top 4002002, the
    // button 4002003 and the two texts 4002004 and 4002005.
    return {
        .title = Locale::Get(firstId, "HOT TO PLAY"),
        .top = Locale::Get(firstId + 1, top),
        .btnNextText = Locale::Get(firstId + 2, "NEXT"),
        .pageTexts = {Locale::Get(firstId + 3, "The Note will appear and come down"), Locale::Get(firstId + 4, advice)},
    };
}

Shared<TutorialPopup::Params> MakeParams() {
    constexpr int64_t LOCALE_TOUCH = 4001001, LOCALE_HOLD = 4002001, LOCALE_SWEEP = 4003001;

    const auto params = Engine::MakeShared<TutorialPopup::Params>();
    params->backText = Locale::Get(LOCALE_BACK, "BACK");
    params->layouts = {
        Page(LOCALE_TOUCH, "NORMAL NOTE", "When the note is aligned with the line,\ntouch the note."),
        Page(LOCALE_HOLD, "HOLDING NOTE", "With a tail line note,\nhold it down until it is completed"),
        Page(LOCALE_SWEEP, "GLISSANDO NOTE", "When shiny notes appear in a row,\nuse a sliding motion"),
    };
    return params;
}

void MarkCompleted() {
    Model::Service::Implement::Analyst::CompletedTutorial();
    // The analytics event is sent either way, but the flag needs a profile to be set on, so it is
    // skipped without a login.
    if (Account::IsLoggedIn()) Account::GetInfo()->SetTutorialCompleted(true);
}

}  // namespace

void TutorialController::OpenTutorialPopup(Action onEnd, Action loadedCallback, bool async) {
    // The bar is hidden here, before the load starts. Each way out has to run `end`, or the bar
    // stays hidden.
    const Action end = WithoutTopBar(std::move(onEnd));
    const auto open = [end, loadedCallback](const Ref<Popup>& popup) {
        openPopup = popup;
        // A failed load still runs both callbacks, so that the caller can go on, but it does not
        // count the tutorial as completed.
        if (!popup) {
            loadedCallback();
            end();
            return;
        }
        const auto onClosed = [end](const Shared<Popup::Result>&) {
            // Cleared before `end`, which may open the tutorial again; clearing it later would
            // lose the new popup.
            openPopup = nullptr;
            MarkCompleted();
            end();
        };
        popup->Open(MakeParams(), onClosed, [loadedCallback](const Ref<Popup>&) { loadedCallback(); });
    };

    if (!async) {
        open(Popup::Load(POPUP_NAME, /*foremost=*/false));
        return;
    }
    const auto wait = View::Wait::Active(View::Wait::UNTIL_STOPPED, /*locked=*/true);
    Popup::LoadAsync(Model::Service::App::CreateGenerationSignal(), POPUP_NAME, /*foremost=*/false,
                     [wait, open](const Ref<Popup>& popup) {
                         // The wait is stopped before the popup is looked at, so a failed load
                         // unlocks the screen too.
                         View::Wait::Stop(wait, /*isCompleted=*/false, /*immediate=*/true);
                         open(popup);
                     });
}

void TutorialController::CloseTutorialPopup() {
    // Emptied before the release, so that a second call finds nothing to release.
    if (const auto popup = std::exchange(openPopup, nullptr)) popup->Release();
}

}  // namespace Program::Presents::Helper
