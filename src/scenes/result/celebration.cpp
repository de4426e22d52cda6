/*
 * Adds short flourishes to a caller's clip as keyed fades, moves and scales that start at a given
 * `time`, so that several can share one timeline. Rays and Opening instead give the node a player
 * of its own. The keys are written once, while the scene is being built, so a node must have its
 * final place before it is animated.
 */
#include "scenes/result/celebration.h"

#include <numbers>

#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/kit.h"

namespace Program::Celebration {

using Engine::Builder;
using Engine::Clip;
using Engine::Easing;
using Engine::GroupAlpha;
using Engine::Vec2;

void Rays(Builder node) {
    constexpr float SECONDS_PER_TURN = 48;

    const Builder wheel = node.Child("Wheel").Fill();
    Kit::Picture(wheel, "result/rays").SetColor(Kit::BRASS.WithAlpha(0.26f));
    Opening(wheel).Rotate(wheel, {{0, 0}, {SECONDS_PER_TURN, -360, Easing::Linear}}).Loop();
}

void Sparks(Clip& clip, Builder node, float time, float radius) {
    constexpr int COUNT = 10;
    constexpr float SECONDS = 0.55f;

    const Builder burst = node.Child("Sparks").Size(0, 0).Inactive();
    clip.Show(burst, time, time + SECONDS).Fade(burst.Add<GroupAlpha>(), {{time, 1}, {time + SECONDS, 0, Easing::In}});

    for (int index = 0; index < COUNT; ++index) {
        const bool isLarge = index % 2 == 0;
        const float side = isLarge ? 13 : 8;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / COUNT;
        // Large sparks fly the full radius and small ones three quarters of it. With a radius of
        // 100, spark 0 runs from 35 to 100 units and spark 1 from 26.25 to 75.
        const Vec2 way = Vec2(std::sin(angle), std::cos(angle)) * radius * (isLarge ? 1 : 0.75f);

        const Builder spark = burst.Child("Spark").Size(side, side);
        Kit::Icon(spark, "star", isLarge ? Kit::BRASS_LIGHT : Kit::IVORY);
        clip.Move(spark, {{time, way * 0.35f}, {time + SECONDS, way}});
    }
}

void Stamp(Clip& clip, Builder node, float time, float fromScale) {
    clip.Fade(node.Ensure<GroupAlpha>(), {{time, 0}, {time + 0.1f, 1}})
        .Scale(node, {{time, fromScale}, {time + 0.3f, 1, Easing::Back}});
}

void Arrive(Clip& clip, Builder node, float time, Vec2 from) {
    constexpr float SECONDS = 0.35f;

    // The resting place is read here and fixed in the keys, so a later change of the node's
    // position is lost as soon as the clip plays.
    const Vec2 place = node.GetRectTransform().AnchoredPosition();
    clip.Fade(node.Ensure<GroupAlpha>(), {{time, 0}, {time + SECONDS, 1}})
        .Move(node, {{time, place + from}, {time + SECONDS, place}});
}

void Pulse(Clip& clip, Builder node, float time, float scale) {
    clip.Scale(node, {{time, 1}, {time + 0.08f, scale}, {time + 0.36f, 1, Easing::InOut}});
}

Clip& Opening(Builder node) {
    auto& player = node.Add<Engine::ClipPlayer>();
    player.SetPlaysAutomatically(true);
    return player.Add("Open");
}

}  // namespace Program::Celebration
