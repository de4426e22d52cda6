/*
 * Attaches a play view to the stage's player and checks the events it raises, for the end of a
 * play and for a pause. An end has to be reported once, however many frames pass afterwards, until
 * the view is told to watch for the next one.
 */
#include <gtest/gtest.h>

#include "platform/engine/input/pointers.h"
#include "play/hud/game_ui.h"
#include "play/player/game_player.h"
#include "play/views/play_view.h"
#include "screens/calibration/synced_play_view.h"
#include "support/scenes/play_stage.h"

namespace Program::View::Content {
namespace {

using Testing::PlayStage;

constexpr std::string_view ONE_NOTE = "1000 0 5 0";

template <class View>
View& AddViewOf(PlayStage& stage) {
    Ref<View> view;
    Engine::Builder::Build("View", stage.Player().GetNode(), [&](Engine::Builder node) {
        // The player is handed over while the node is being built, before the stage takes another
        // step with the view in it.
        view = node.Add<View>();
        view->gamePlayer = stage.Player();
    });
    return *view;
}

TEST(PlayView, ReportsEachEndOnce) {
    PlayStage stage;
    auto& view = AddViewOf<Ingame::PlayView>(stage);
    int endings = 0;
    view.BindEvent(Ingame::PlayView::Event::Ending, [&](int32_t, const Value&) { ++endings; });

    stage.Start({PlayStage::Written(ONE_NOTE, 2)});
    stage.PlayToEnd();
    stage.Step(5);
    EXPECT_EQ(endings, 1);

    // The player still stands at its end, so resetting alone is enough for a second report without
    // another play.
    view.ResetEnding();
    stage.Step(5);
    EXPECT_EQ(endings, 2);
}

TEST(PlayView, ThePauseIconIsTouchedWhereItIsDrawnOnAnyScreen) {
    // The screens differ in proportion, 16:9, 20:9 and 4:3, so a touch area that didn't follow the
    // drawn icon would be missed.
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        PlayStage stage(width, height);
        int pauses = 0;
        AddViewOf<Ingame::PlayView>(stage).BindEvent(Ingame::PlayView::Event::Pause,
                                                     [&](int32_t, const Value&) { ++pauses; });

        stage.Start({PlayStage::Written(ONE_NOTE)});
        stage.PlayUntil(0.5f);
        Engine::Pointers::SetEnabled(false);  // As in every play.
        stage.Tap("Hud/Pause");
        EXPECT_EQ(pauses, 1) << width;
    }
}

TEST(SyncedPlayView, EachReadyAllowsOneMorePlayToItsEnd) {
    PlayStage stage;
    auto& view = AddViewOf<Sync::SyncedPlayView>(stage);
    int endings = 0;
    view.BindEvent(Sync::SyncedPlayView::Event::Ending, [&](int32_t, const Value&) { ++endings; });
    stage.Open({PlayStage::Written(ONE_NOTE, 2)});

    for (int play = 1; play <= 2; ++play) {
        view.Ready();
        stage.Step(2);
        EXPECT_EQ(stage.Player().GetGameLayout(), Ingame::Play::GameLayout::Sync);
        // The player may still be at the end of the former play, and Ready must not report that
        // end again.
        EXPECT_EQ(endings, play - 1);

        stage.Player().Play(false);
        stage.PlayToEnd();
        stage.Step(5);
        EXPECT_EQ(endings, play);
    }
}

}  // namespace
}  // namespace Program::View::Content
