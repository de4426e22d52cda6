/*
 * Plays short written charts, or a published one, up to a chosen second, takes a screenshot and
 * judges the look of the field by the colours of single pixels. The comparisons leave wide margins
 * between colour channels instead of asking for exact values. Time matters throughout, because a
 * note can be sampled only while it is on its way over the field.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/scene/resources.h"
#include "play/track/game_track.h"
#include "support/scenes/play_stage.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using Engine::Color32;
using Engine::Texture;
using Testing::AutoPlayer;
using Testing::PlayStage;

/// Of every kind, with a chord and a run.
constexpr std::string_view PHRASE = R"(
    4000 1400 8 0   4500 0 3 0    4800 0 1 0    4950 0 5 0    5200 0 2 99   5300 0 3 99   5400 0 4 99   5500 0 5 99
    5600 600 9 0    5900 0 3 0    5900 0 6 0    6200 0 4 0    6400 0 7 0)";

/// The pixel between the middle of a note and its marks.
Color32 ColorOf(const Texture& screen, const GamePlayer::Note& note) {
    // The offset is in the note's own space and goes through world to screen, so the sample
    // follows the note as it moves and scales.
    const Engine::Vec2 point = Engine::Camera::WorldToScreen(note.renderObj->GetTransform().ToWorld({14, 6, 0}));
    return screen.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
}

// The pictures are read from disk beside the resource folder, so the skin test depends on that
// folder layout.
Engine::Shared<Texture> SkinPicture(const std::string& name) {
    return Texture::ReadFile(Engine::Resources::Folder().parent_path() / "cdn/res/piano/rosewood" / name);
}

TEST(FieldLook, NotesAreIvoryToTouchAndBrassToSweepOrHold) {
    PlayStage stage;
    const GamePlayer& player = stage.Player();
    stage.Start({PlayStage::Written(PHRASE)});
    const AutoPlayer pianist(stage, stage.Player());
    stage.PlayUntil(4.57f);

    const auto screen = stage.Screenshot("play-field");
    // Notes are picked by their place in the phrase: 2 is the short one at 4.8 s, 4 the first
    // chain note at 5.2 s and 8 the long one at 5.6 s. At 4.57 s all three are still approaching.
    const Color32 touch = ColorOf(*screen, *player.GetNote(0, 2));
    const Color32 sweep = ColorOf(*screen, *player.GetNote(0, 4));
    const Color32 hold = ColorOf(*screen, *player.GetNote(0, 8));
    EXPECT_GT(std::min({touch.r, touch.g, touch.b}), 200);
    EXPECT_GT(sweep.r, sweep.b + 70);
    EXPECT_GT(hold.r, hold.b + 70) << "a long note's head wears the overlay of a chain note";

    // Both take the frame of the overlay's one bundle.
    const auto overlayOf = [&](int index) { return player.GetNote(0, index)->renderObj->additionalEffObj; };
    EXPECT_EQ(overlayOf(8)->Image()->GetSprite(), overlayOf(4)->Image()->GetSprite());
}

TEST(FieldLook, TheFadeOptionsHideTheirPartOfTheWay) {
    PlayStage stage;
    for (const NoteVisibleOption option : {NoteVisibleOption::FadeIn, NoteVisibleOption::FadeOut}) {
        stage.Start({PlayStage::Written(PHRASE)}, {.visible = option});
        // At 4.6 s note 2 is 0.2 s from its time and note 11, due at 6.2 s, is 1.6 s away. Fading
        // in shows the near one and hides the far one; fading out does the reverse.
        stage.PlayUntil(4.6f);

        const bool fadesIn = option == NoteVisibleOption::FadeIn;
        const auto screen = stage.Screenshot(fadesIn ? "play-fade-in" : "play-fade-out");
        EXPECT_EQ(ColorOf(*screen, *stage.Player().GetNote(0, 2)).g > 128, fadesIn);
        EXPECT_EQ(ColorOf(*screen, *stage.Player().GetNote(0, 11)).g > 128, !fadesIn);
    }
}

TEST(FieldLook, AMissReddensTheEdgesOfTheHall) {
    PlayStage stage;
    stage.Start({PlayStage::Written("3000 0 2 0  3050 1200 7 0  4000 0 4 0  4300 0 5 99")});
    // The single shield absorbs the first miss, so the reddening has to come from the second note.
    // Nobody plays here: at 3.1 s both notes can still be struck, and by 3.35 s the one due at
    // 3.05 s has run out too.
    stage.Player().SetItems(0, 1);
    stage.PlayUntil(3.1f);
    const Color32 calm = stage.Screenshot("play-calm")->PixelAt(10, 300);

    stage.PlayUntil(3.35f);
    EXPECT_GT(stage.Screenshot("play-miss")->PixelAt(10, 300).r, calm.r + 10);
}

TEST(FieldLook, ASkinIsLaidOnTheHallOfAWideScreen) {
    PlayStage stage(1950, 900);
    GamePlayer& player = stage.Player();
    ASSERT_TRUE(player.RebuildPack(0, SkinPicture("back.png"), SkinPicture("track.png"), SkinPicture("glow.png")));
    // Pack 1 is made from pack 0, which therefore has to be built first. Giving 1 for both is
    // refused below.
    ASSERT_TRUE(player.RebuildFromSelfPack(1, 0));
    ASSERT_TRUE(player.ApplyPack(1, false));
    EXPECT_FALSE(player.RebuildFromSelfPack(1, 1));

    stage.Start({PlayStage::Published(1112, false)}, {.speed = 1});
    const AutoPlayer pianist(stage, player);
    stage.PlayUntil(16);

    const Color32 hall = stage.Screenshot("play-skin")->PixelAt(500, 700);
    EXPECT_GT(hall.r, hall.b);
}

}  // namespace
