/*
 * Takes a journey from the result screen to the screen that follows it. LeaveResult passes the
 * mission page if there is one, then loops: it waits for either a popup or a change of present,
 * answers the popup, and stops once the result is no longer the current present. It ends only when
 * the next screen has arrived and settled.
 */
#include "support/app/result_steps.h"

#include "flow/result/result.h"
#include "platform/runtime/format.h"
#include "views/popups/popup.h"

namespace Testing {

using Program::Core::Present;
using Program::Presents::Result;
using Program::View::Pop::Popup;

namespace {

bool IsOnResult() {
    return Present::CurrentPresentType().Is<Result>();
}

Engine::Ref<Popup> ShownPopup() {
    // Gives the first popup that is both built and active, so one that is still being built is not
    // answered too early.
    for (const auto& view : Program::View::BaseView::AllViews()) {
        const Engine::Ref<Popup> popup = view.As<Popup>();
        if (popup && popup->IsBuildDone() && popup->IsActiveAndEnabled()) return popup;
    }
    return nullptr;
}

}  // namespace

void ReachResult(GameDriver& game) {
    game.WaitFor<Result>();
    game.Tap("Result/Skip");
}

std::vector<std::string> LeaveResult(GameDriver& game, std::string_view pictures,
                                     const std::function<void(const std::string& name)>& look) {
    const auto shoot = [&](const std::string& name) {
        // With `pictures` as "tour", the files are named "tour_Mission", "tour_1_StatUpPopup" and
        // so on, numbered from 1 in the order of the popups.
        if (!pictures.empty()) game.Shoot(Engine::Format("{0}_{1}", pictures, name), 1s);
    };

    game.Tap("Result/Next");
    if (Present::CurrentPresent()->IsCurrentState(Result::State::Mission)) {
        shoot("Mission");
        game.Tap("Result/Next");
    }

    std::vector<std::string> names;
    while (true) {
        game.WaitUntil([] { return !IsOnResult() || ShownPopup(); }, 30s, "the next popup or screen");
        if (!IsOnResult()) break;

        const Engine::Ref<Popup> popup = ShownPopup();
        // Keeps what follows the last slash: "A/StatUpPopup" gives "StatUpPopup". Without a slash,
        // rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
        const std::string name = popup->GetNode().Name().substr(popup->GetNode().Name().rfind('/') + 1);
        names.push_back(name);
        game.Run(300ms);
        // Skip is tapped only while OK is still disabled; the wait below covers popups that have
        // no Skip.
        if (!popup->BtnOkEnable() && game.CanTap(name + "/Skip")) game.Tap(name + "/Skip");

        game.WaitUntil([&] { return popup->BtnOkEnable(); }, 20s, "the popup's OK");
        shoot(Engine::Format("{0}_{1}", names.size(), name));
        if (look) look(name);
        // A visible Cancel wins over OK, which is how a prompt gets declined.
        game.Tap(name + (popup->BtnCancelVisible() ? "/BtnCancel" : "/BtnOk"));
    }

    // The screen stays hidden behind the notice of a welcome gift.
    const auto hasArrived = [] { return !Present::IsChanging() && (Present::IsShown() || Popup::OpenCount() > 0); };
    game.WaitUntil(hasArrived, 30s, "the mode's screen");
    game.WaitUntilSettled(30s);
    return names;
}

}  // namespace Testing
