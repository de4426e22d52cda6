/*
 * Checks which sprite a note overlay shows as the beat goes from 0 to 1. The pool gets its sprites
 * first and is then populated with a single overlay, which the test keeps and updates directly.
 * The eight sprites are one shared object, so the index is compared and not the image.
 */
#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/builder.h"
#include "play/pools/note_additional_eff_pool.h"
#include "support/platform/world_test.h"
#include "toolkit/sprites/sprites_component.h"

namespace {

using namespace Program::View::Content::Ingame::Play::Pool;
using Engine::Builder;

using NoteOverlay = Testing::WorldTest;

TEST_F(NoteOverlay, TheFrameFollowsTheBeatWithinItsBundle) {
    Engine::Ref<NoteAdditionalEffCache> overlay;
    Builder::Build("Overlays", nullptr, [&](Builder root) {
        auto& pool = root.Add<NoteAdditionalEffPool>();
        pool.sprites = root.Add<Ext::Quelt3D::UI::SpritesComponent>().WithSprites(
            std::vector(8, Engine::MakeShared<Engine::Sprite>(Engine::MakeShared<Engine::Texture>(4, 4))));
        pool.Populate<NoteAdditionalEffCache>(root, 1, [](Builder node, auto&) { node.Add<Engine::Image>(); });
        overlay = pool.Item(0).As<NoteAdditionalEffCache>();
    });

    const SpriteBundle bundle{.start = 2, .count = 4, .scaleX = 1, .scaleY = 1};
    // The frame is start + floor(beat * count), held at the bundle's last: 0.24 * 4 = 0.96 stays
    // at 2, 0.25 * 4 = 1 moves to 3, and 1 * 4 would give 6 but stops at 5.
    for (const auto& [beat01, frame] : {std::pair{0.f, 2}, {0.24f, 2}, {0.25f, 3}, {0.99f, 5}, {1.f, 5}}) {
        overlay->UpdateSprite(bundle, beat01);
        EXPECT_EQ(overlay->SpriteIndex(), frame) << beat01;
    }
}

}  // namespace
