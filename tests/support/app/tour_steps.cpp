/*
 * Walks from the lobby through the tour to a running play. StartTourStage chains the others: it
 * opens the tour if needed, focuses the stage, opens its detail page and starts from there. Each
 * step waits for the screen it leads to, so the next one can tap at once.
 */
#include "support/app/tour_steps.h"

#include "flow/ingame/ingame.h"
#include "flow/tour/tour_play.h"
#include "platform/runtime/format.h"
#include "screens/lobby/select_tour/select_tour_page.h"

namespace Testing {

using Program::Core::Present;
using Program::Presents::TourPlay;

void OpenTour(GameDriver& game) {
    game.Tap("TaskBar/Tour/Card");
    game.WaitUntilShown("SelectPage/Next");
    game.Run(500ms);

    // The page may open on a newer pack.
    const auto& packs = game.Get<Program::View::Content::Lobby::SelectTourPage>("SelectPage");
    // Each drag to the right goes back one pack, so a page that opens on index 2 takes two drags
    // to reach index 0, the first pack.
    for (int turns = packs.SelectedIndex(); turns > 0; --turns) {
        game.Drag("SelectPage/Packs", {300, 0}, 200ms, 200ms);
        game.Run(600ms);
    }

    game.Tap("SelectPage/Next");
    game.WaitFor<TourPlay>();
}

void FocusTourStage(GameDriver& game, int stage, std::string_view difficulty) {
    game.WaitFor<TourPlay>();
    game.Tap(Engine::Format("TourPlay/Tabs/{0}", difficulty));
    game.WaitUntilSettled();
    // Stages count from 1 but the nodes from 0: stage 3 is "TourPlay/Progress/2/Stage".
    game.Tap(Engine::Format("TourPlay/Progress/{0}/Stage", stage - 1));
    game.Run(300ms);
}

void OpenTourStage(GameDriver& game, int stage, std::string_view difficulty) {
    if (!Present::CurrentPresentType().Is<TourPlay>()) OpenTour(game);

    FocusTourStage(game, stage, difficulty);
    game.Tap(Engine::Format("TourPlay/Cards/{0}/Play", stage - 1));
    game.WaitUntilShown("Detail/Play");
}

void StartFromDetailPage(GameDriver& game) {
    game.Tap("Detail/Play");

    const auto isPlaying = [] {
        // The present's type alone is not enough, since the change to it may still be under way.
        return Present::CurrentPresentType().Is<Program::Presents::Ingame>() && !Present::IsChanging();
    };
    game.WaitUntil(isPlaying, 30s, "the in-game screen");
}

void StartTourStage(GameDriver& game, int stage, std::string_view difficulty) {
    OpenTourStage(game, stage, difficulty);
    StartFromDetailPage(game);
}

}  // namespace Testing
