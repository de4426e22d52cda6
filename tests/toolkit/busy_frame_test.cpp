/*
 * Runs a crowded scene for a round of frames and requires that a second, equal round allocates no
 * memory. BuildField makes the nodes, pools and curves in advance; BusyField then drives them from
 * EachFrame, with lights, touches, sparks and a rolling score. The test supplies the fingers and
 * builds the render frame after each step, so that work is counted too.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/render/frame_builder.h"
#include "support/platform/allocation_counter.h"
#include "support/platform/driver.h"
#include "support/toolkit/glyph_sprites.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/animation/number_animation_controller.h"
#include "toolkit/components/shared_status_ui.h"
#include "toolkit/input/screen_touches.h"
#include "toolkit/layout/boxes.h"
#include "toolkit/pools/animated_image_pools.h"
#include "toolkit/tasks/progress_timer.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

constexpr int FINGERS = 10;
constexpr int ROUND = 60;  ///< Frames.

/// Does in every frame what a play asks of the toolkit.
class BusyField : public Component {
public:
    std::vector<Ref<SharedStatus>> lights;
    Ref<Pool::UIAnimImagePool> sparks;
    Ref<NumberAnimationController> score;
    Ref<ScreenTouches> touches;

    int mostTouches = 0;

protected:
    // The frame number is raised first, so a round runs from 1 to 60 and the score restarts on its
    // first frame and rolls from its second. Touches are updated before they are counted.
    void EachFrame() override {
        ++frame_;
        for (const auto& light : lights) light->SetVisible(frame_ % 2 == 0);

        touches->UpdateTouches();
        mostTouches = std::max(mostTouches, touches->Count());

        ShowSpark();
        if (frame_ % ROUND == 1) score->SetValue(0);
        if (frame_ % ROUND == 2) score->SetNext(9'876'543);
        if (score->IsPlaying()) score->UpdateValue();
    }

private:
    void ShowSpark() {
        // The pool holds 12 sparks and each frame takes one, so every thirteenth request finds it
        // empty. Hiding them all frees them for use again, where a larger pool would have to
        // allocate.
        if (sparks->RemainCount() == 0) sparks->HideAll();

        const auto spark = sparks->ShowCache(false).As<Pool::UIAnimImageCache>();
        spark->SetSpriteIndex(frame_ % 10);
        // A spark taken again may have stopped anywhere in its curve, so it is rewound each time.
        spark->Anim()->RewindPlay();
    }

    int frame_ = 0;
};

void BuildField(Builder root) {
    root.Add<Canvas>();
    auto& field = root.Add<BusyField>();
    SpritesComponent& glyphs = Testing::BlankGlyphs(root.Child("Glyphs"), 10);
    field.touches = root.Child("Touches").Add<ScreenTouches>();

    // One light for each way of hiding, since all of them must manage without memory when toggled
    // in every frame.
    for (const int policy :
         {SharedStatus::VISIBLE_ACTIVATE, SharedStatus::VISIBLE_TRANSFORM, SharedStatusUI::VISIBLE_CULL}) {
        const Builder light = root.Child("Light");
        light.Add<Image>();
        field.lights.push_back(SharedStatus::Of(light));
        field.lights.back()->SetVisiblePolicy(policy);
    }

    const Builder layer = root.Child("Sparks");
    field.sparks = layer.Add<Pool::UIAnimImagePool>();
    field.sparks->sprites = glyphs;
    // The callback builds the image and curves of all 12 sparks here, before counting begins.
    field.sparks->Populate<Pool::UIAnimImageCache>(layer, 12, [](Builder spark, Pool::UIAnimImageCache&) {
        auto& image = spark.Add<Image>();
        Keyframes(spark).Scale(spark, {{0, 2, Easing::QuadEaseOut}, {0.1f, 1}}).Alpha(image, {{0, 1}, {0.3f, 0}});
    });

    const Builder score = root.Child("Score");
    field.score = score.Add<NumberAnimationController>();
    field.score->numb = Boxes::Number(score, glyphs, {.comma = Testing::BlankSprite(8)});
    field.score->timer = score.Add<ProgressTimer>();
    field.score->timer->SetDuration(0.5f);
}

TEST(BusyFrame, AllocatesNothing) {
    Testing::Driver game;
    Responsive::SetViewportAreaSize(Screen::DESIGN_SIZE);
    const Ref<BusyField> field = Builder::Build("Field", {}, &BuildField)->Get<BusyField>();

    FrameBuilder frames;
    const auto playOneRound = [&] {
        for (int frame = 0; frame < ROUND; ++frame) {
            for (int finger = 0; finger < FINGERS; ++finger) {
                const Vec2 point{100 * finger + frame, 200};
                // The fingers go down, move one unit and lift within six frames. Sixty is a
                // multiple of six, so a round ends with no finger down and the next starts from
                // the same state.
                if (frame % 6 == 0) game.FingerDown(finger, point);
                if (frame % 6 == 1) game.FingerMove(finger, point);
                if (frame % 6 == 3) game.FingerUp(finger);
            }
            game.Step();
            frames.Build();
        }
    };
    // A first round lets buffers grow to the size they need; what is allocated here is not
    // counted.
    playOneRound();

    const Testing::AllocationCounter allocations;
    playOneRound();
    EXPECT_EQ(allocations.Count(), 0u);
    // These two show that the counted work took place: ten fingers were seen at once, and the
    // score rolled to its end within the round. A scene that stood idle would allocate nothing
    // either.
    EXPECT_EQ(field->mostTouches, FINGERS);
    EXPECT_EQ(field->score->Value(), 9'876'543u);
}

}  // namespace
}  // namespace Ext::Quelt3D::UI
