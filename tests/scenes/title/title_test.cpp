/*
 * Checks the screens on the way into the program: the logo, the title with its sign-in popup, a
 * picture that links elsewhere and the loading screen. The views are loaded or opened on a stage
 * and driven through their setters, with counters or strings recording the callbacks. The loading
 * screen is different, as it is reached through static functions that work on one shared instance.
 * Its cases therefore look at how one call takes over from another that is still fading.
 */
#include <gtest/gtest.h>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/image.h"
#include "platform/runtime/format.h"
#include "screens/loading/loading_view.h"
#include "screens/news/linkable_image_popup.h"
#include "screens/ranking/league/league_ranking_view_data.h"
#include "screens/title/entry_view.h"
#include "screens/title/login_popup.h"
#include "screens/title/title_view.h"
#include "support/scenes/stage.h"
#include "toolkit/layout/image_text_box.h"

using namespace Program::View;
using namespace Testing;
using Common::LoadingView;
using Content::EntryView;
using Content::TitleView;
using Pop::Content::LoginPopup;

namespace {

using PageType = LoadingView::PageType;
using PlayInfo = LoadingView::PlayInfoLabel;

// A usual 16:9 screen, a long 20:9 one and a 4:3 one, to cover wide and narrow layouts.
constexpr glm::ivec2 SCREENS[] = {{1280, 720}, {2400, 1080}, {1024, 768}};

TEST(EntryView, TellsOnceThatTheLogoHasStopped) {
    Stage stage;
    auto& view = stage.Load<EntryView>("Entry");
    int told = 0;
    view.BindEvent(EntryView::Event::LogoDone, [&](int, const Value&) { ++told; });

    view.Play();
    stage.Shoot("logo_unfolding", 800ms);
    EXPECT_EQ(told, 0);

    // Stopping the clip by hand stands in for its natural end. The view notices this in the
    // following frames, and three steps leave room for a wrong second report to appear.
    view.animLogo->Stop();
    stage.Step(3);
    EXPECT_EQ(told, 1);
}

TEST(TitleView, ShowsWholePercentsAndThenTheThreeWaysIn) {
    for (const glm::ivec2& screen : SCREENS) {
        Stage stage(screen.x, screen.y);
        auto& view = stage.Load<TitleView>("Title");
        view.SetVersion("1.0.0");
        view.SetLoading(true);

        // Progress is held between 0 and 1 and cut to whole percents, not rounded: 0.999 gives 99
        // and 0.625, which is 62.5 percent, gives 62. So 100 does not appear before loading is
        // complete.
        const std::pair<float, int> percents[] = {{-1, 0}, {0.999f, 99}, {1, 100}, {7, 100}, {0.625f, 62}};
        for (const auto& [progress, percent] : percents) {
            view.SetProgress(progress);
            EXPECT_EQ(stage.TextOf("BasicPage/Progress"), Engine::Format("Now Tuning... {0}%", percent));
        }
        stage.Shoot(Engine::Format("title_loading_{0}", screen.x));

        view.SetLoading(false);
        std::string chosen;
        // The answer callback runs when the popup closes with a choice, and the name of that
        // choice travels in its extra value.
        stage.Open("Content/LoginPopup", MakeShared<LoginPopup::Params>(),
                   [&](const auto& answer) { chosen = answer->extra.ToString(); });
        stage.Shoot(Engine::Format("title_sign_in_{0}", screen.x));
        stage.Tap("LoginPopup/BtnApple");
        EXPECT_EQ(chosen, "apple");
    }
}

TEST(LinkableImagePopup, ReportsItsLinkOnceHoweverOftenItWasOpened) {
    using Pop::Content::LinkableImagePopup;
    Stage stage;
    const auto params = MakeShared<LinkableImagePopup::Params>();
    params->sprite = Engine::Sprite::Load("Pictures/title/piano");
    auto& popup = stage.Open<LinkableImagePopup>("Content/LinkableImagePopup", params);
    // Opens the same popup again with the same params. If each opening added its own listener to
    // the link, one tap would count twice.
    popup.Open(params);

    int links = 0;
    popup.BindEvent(LinkableImagePopup::Event::Link, [&](int, const Value&) { ++links; });
    stage.Shoot("linkable_image");
    stage.Tap("LinkableImagePopup/Link");
    EXPECT_EQ(links, 1);
    // Compares the sprite objects themselves: the popup shows the very sprite it was given.
    EXPECT_EQ(popup.fullImage->GetSprite(), params->sprite);
}

TEST(LoadingView, AFadeOutTakesOverFromAFadeIn) {
    Stage stage;
    std::string calls;
    LoadingView::OnWithFade(PageType::Basic, false, [&] { calls += "in "; });
    // Two frames are too few for the fade to finish, so its callback must still be waiting.
    stage.Step(2);
    EXPECT_EQ(calls, "");

    // The fade-in is cut short, but whoever waits for it must not be left hanging, so its callback
    // runs inside this call. The new callback writes "early" if the screen is still active when it
    // is told of the end.
    LoadingView::OffWithFade([&] { calls += LoadingView::IsActive() ? "early " : "out "; }, /*fast=*/true);
    EXPECT_EQ(calls, "in ");
    stage.Run(250ms);
    EXPECT_EQ(calls, "in out ");

    // With no screen up there is nothing to fade, and the callback runs at once.
    LoadingView::OffWithFade([&] { calls += "idle"; });
    EXPECT_EQ(calls, "in out idle");
}

TEST(LoadingView, OpeningAtOnceEndsAFadeOut) {
    Stage stage;
    LoadingView::On(PageType::Basic, true);
    LoadingView::OffWithFade();
    stage.Step(2);
    // Opens the screen while the fade-out is under way. The full second that follows would let a
    // fade-out that was not ended hide it again.
    LoadingView::On(PageType::Basic, true);
    stage.Run(1s);

    EXPECT_TRUE(stage.IsShown("LoadingScreen/Piano"));
    EXPECT_FALSE(stage.IsShown("LoadingScreen/PlayInfo"));
}

TEST(LoadingView, TheLeaguePageShowsTheRankingAndThePlaysOptions) {
    Stage stage;
    const auto rows = MakeShared<Content::Ranking::LeagueRankingViewDatas>();
    for (int place = 1; place <= 10; ++place) {
        const auto row = MakeShared<Content::Ranking::LeagueRankingViewData>();
        row->rank = place;
        row->nickname = place == 3 ? "WolfgangAmadeus" : Engine::Format("Pianist{0}", place);
        // Scores fall by 37,120 per place, from 962,880 for the first to 628,800 for the tenth.
        row->score = Engine::Format("{0:#,##0}", 1'000'000 - place * 37'120);
        // One row is marked as the player's own.
        if (place == 4) row->userType = Content::Ranking::RankingLabel::UserType::You;
        rows->Add(row);
    }

    LoadingView::On(PageType::League, true);
    LoadingView::SetState(LoadingView::State::Loading);
    LoadingView::SetProgress(0.4f);
    LoadingView::SetRankingViewDatas(rows);
    LoadingView::SetRankingTopLabel("Rank", "Pianist", "Score");

    // Sets the label and reads back its options as raw text. The calls share one label, so an
    // expected text also shows that nothing from the call before is left in it.
    const auto glyphsOf = [](int speed, PlayInfo::NoteVisibleOption visible, PlayInfo::SequencerType type,
                             bool master) {
        LoadingView::SetDifficultyLabel({{Common::DifficultLabel::DiffType::Normal, 4}}, speed, visible, type, master,
                                        "Ludwig van Beethoven", "Sonata No. 14 “Moonlight”, first movement");
        return LoadingView::Instance()->playInfoLabel->options->Text();
    };
    using enum PlayInfo::NoteVisibleOption;
    using enum PlayInfo::SequencerType;
    // With speed 0 and no option chosen the text has to be empty.
    EXPECT_EQ(glyphsOf(0, None, Unknown, false), "");
    EXPECT_EQ(glyphsOf(5, Blind, C, false), "3!");
    EXPECT_EQ(glyphsOf(1, FadeIn, B, true), "1a$");
    EXPECT_EQ(glyphsOf(2, FadeOut, A, false), "2b@");
    stage.Shoot("loading_league");
    EXPECT_TRUE(stage.IsShown("LoadingScreen/PlayInfo"));
}

}  // namespace
