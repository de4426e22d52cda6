/*
 * Builds the lights over the lanes: a beam for each lane, a pool of flashes, and pools of effects
 * for hits, holds and guards. BuildBeams and BuildHitEffects are the entry points, and both store
 * what they make in the GameTrack. The elements are created up front with their clips, for the
 * track to play. The flash pool takes the track's perspective2d, so that must be set before
 * BuildBeams runs.
 */
#include <array>

#include "play/beams/pressbeam.h"
#include "play/beams/pressbeam_slicer.h"
#include "play/track/game_track.h"
#include "scenes/kit/palette.h"
#include "scenes/play/field_parts.h"
#include "scenes/play/field_sheet.h"
#include "toolkit/animation/keyframes.h"

namespace Program::Field {

using namespace Engine;
using Ext::Quelt3D::Easing;
using Ext::Quelt3D::UI::Keyframes;
using Effect = Play::GameTrack::Effect;

namespace {

constexpr int FLASH_CAPACITY = 16;
constexpr int HIT_CAPACITY = 16;
constexpr int GUARD_CAPACITY = 10;

/// Added to the dark blue of the floor, it reads as brass.
constexpr Color AMBER = Color::Hex(0xffb648);
constexpr Color WARM_WHITE = Color::Hex(0xfff4d6);
constexpr Color COOL_WHITE = Color::Hex(0xcfe8ff);

// The poly is drawn, the resizer works on it as its target, and the beam refers to both. The
// poly's alpha starts at 0, so a new beam does not show.
Play::Unit::Pressbeam& BuildBeam(Builder node) {
    auto& poly = node.Add<Play::Unit::PressbeamResizer::Poly>();
    poly.SetSprite(SpriteOf(Cell::White));
    poly.SetMaterial(LightMaterial());
    poly.SetColor(Color::White().WithAlpha(0));

    auto& resizer = node.Add<Play::Unit::PressbeamResizer>();
    resizer.target = poly;
    // Clear at the top corners and 0.46 at the bottom ones, so the beam fades with distance.
    resizer.LT.color = resizer.RT.color = AMBER.WithAlpha(0);
    resizer.LB.color = resizer.RB.color = AMBER.WithAlpha(0.46f);

    auto& beam = node.Add<Play::Unit::Pressbeam>();
    beam.poly = poly;
    beam.resizer = resizer;
    // Both tracks share one length and easing, so they stay in step: at 0.12 seconds a quarter of
    // the change is done, the extra value is 0.8 and the alpha 0.75.
    beam.animOut = Keyframes(node)
                       .Extra(0, {{0, 1, Easing::QuadEaseIn}, {0.24f, 0.2f}})
                       .Alpha(poly, {{0, 1, Easing::QuadEaseIn}, {0.24f, 0}});
    return beam;
}

void BuildFlashes(Builder layer, Play::GameTrack& track) {
    auto& pool = layer.Add<Play::Pool::PressbeamFxPool>();
    pool.perspective2d = track.perspective2d;
    pool.endPos = 0.45f;
    pool.startAlpha = 0.35f;
    pool.animTime = 0.3f;
    pool.interpolatorPos = Easing::QuadEaseOut;

    // Flashes get no keyframes; the pool's fields above describe their movement.
    pool.Populate<Play::Pool::PressbeamFxCache>(
        layer, FLASH_CAPACITY, [](Builder node, auto&) { AddLight(node.Size(220, 240), Cell::Glow, AMBER); });
    track.pressbeamFxPool = pool;
}

/// A light that opens from `from` to `to` times its size as it fades.
void AddBurst(Keyframes anim, Builder node, Cell cell, Color color, float from, float to, float seconds) {
    // The Keyframes come by value, yet the copy adds to the same clip. A burst opens fast and
    // fades late: halfway through BuildHit's Glow, at 0.18 seconds, the scale is already 1.09 of
    // the final 1.15, while the alpha has lost only a quarter. The fade starts from the colour's
    // own alpha.
    Image& light = AddLight(node, cell, color);
    anim.Scale(node, {{0, from, Easing::CubicEaseOut}, {seconds, to}})
        .Alpha(light, {{0, color.a, Easing::QuadEaseIn}, {seconds, 0}});
}

/// A spark that flies from `from` to `to`, and dwindles.
void AddSpark(Keyframes anim, Builder node, Color color, Vec2 from, Vec2 to, float start, float end) {
    AddLight(node.Size(26, 26), Cell::Spark, color);
    // The two zero keys keep a waiting spark hidden. With start 0.08 and end 0.42 its scale is 0
    // until 0.10, 1 at 0.12 and 0 again at 0.42. The end must be later than start + 0.04 to keep
    // the keys in order.
    anim.X(node, {{start, from.x, Easing::CubicEaseOut}, {end, to.x}})
        .Y(node, {{start, from.y, Easing::CubicEaseOut}, {end, to.y}})
        .Scale(node, {{0, 0}, {start + 0.02f, 0}, {start + 0.04f, 1, Easing::QuadEaseIn}, {end, 0}});
}

void BuildHit(Builder node, Effect& effect) {
    static const std::array<Vec2, 6> FLIGHTS{{{-84, 38}, {-52, 88}, {-14, 124}, {22, 100}, {58, 76}, {88, 30}}};

    const Keyframes anim(node);
    AddBurst(anim, node.Child("Glow").Size(300, 190), Cell::Glow, Kit::BRASS, 0.7f, 1.15f, 0.36f);
    AddBurst(anim, node.Child("Core").Size(190, 80), Cell::Glow, WARM_WHITE, 1, 1.2f, 0.2f);
    AddBurst(anim, node.Child("Ring").Size(220, 96), Cell::Ring, Kit::BRASS_LIGHT.WithAlpha(0.9f), 0.4f, 1.1f, 0.32f);

    // Every other element mirrors its sparks, so that two hits in a row differ.
    const Vec2 mirror(effect.Index() % 2 == 0 ? 1 : -1, 1);
    // The product is taken by component: at an odd index {-84, 38} becomes {84, 38}.
    for (const Vec2& flight : FLIGHTS) AddSpark(anim, node.Child("Spark"), WARM_WHITE, {}, flight * mirror, 0, 0.42f);
}

/// It loops for as long as the note is held.
void BuildHold(Builder node, Effect& /*effect*/) {
    const Keyframes anim = Keyframes(node).Loop();

    const Builder glow = node.Child("Glow").Size(280, 190);
    AddLight(glow, Cell::Glow, Kit::NORMAL);
    // It starts and ends at 1.1, so the loop has no jump. No track of this clip goes beyond 0.5; a
    // later key would lengthen the loop.
    anim.Scale(glow, {{0, 1.1f, Easing::SineEaseInOut}, {0.25f, 0.85f, Easing::SineEaseInOut}, {0.5f, 1.1f}});

    AddLight(node.Child("Core").Size(160, 64), Cell::Glow, COOL_WHITE);
    AddBurst(anim, node.Child("Ring").Size(200, 84), Cell::Ring, COOL_WHITE.WithAlpha(0.7f), 0.4f, 1, 0.5f);

    AddSpark(anim, node.Child("Spark"), COOL_WHITE, {-14, 0}, {-44, 84}, 0, 0.34f);
    AddSpark(anim, node.Child("Spark"), COOL_WHITE, {18, 0}, {40, 96}, 0.08f, 0.42f);
    AddSpark(anim, node.Child("Spark"), COOL_WHITE, {0, 0}, {-6, 110}, 0.16f, 0.5f);
}

void BuildGuard(Builder node, Effect& /*effect*/) {
    const Keyframes anim(node);
    AddBurst(anim, node.Child("Glow").Size(240, 170), Cell::Glow, Kit::GOOD, 0.7f, 1.1f, 0.55f);
    AddBurst(anim, node.Child("Ring").Size(170, 170), Cell::Ring, Kit::GOOD, 0.4f, 1, 0.45f);

    const Builder badge = node.Child("Shield").Size(52, 52);
    auto& icon = badge.Add<Image>();
    icon.SetSprite(Sprite::Load("Pictures/icon/shield"));
    icon.SetColor(Kit::GOOD);
    // The shield stays full for 0.3 seconds and is gone just as its rise ends.
    anim.Y(badge, {{0, 16, Easing::CubicEaseOut}, {0.55f, 64}}).Alpha(icon, {{0, 1}, {0.3f, 1}, {0.55f, 0}});
}

Play::GameTrack::EffectPool& BuildEffectPool(Builder layer, int capacity, void (*build)(Builder, Effect&)) {
    auto& pool = layer.Add<Play::GameTrack::EffectPool>();
    pool.Populate<Effect>(layer, capacity, build);
    return pool;
}

}  // namespace

void BuildBeams(Builder layer, Play::GameTrack& track) {
    auto& slicer = layer.Add<Play::Unit::PressbeamSlicer>();
    slicer.top = APEX_Y;
    slicer.bottom = LINE_Y;
    slicer.left = -HALF_WIDTH;
    slicer.right = HALF_WIDTH;

    // Both lists grow in lane order, so that a beam and its resizer have matching places.
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        Play::Unit::Pressbeam& beam = BuildBeam(layer.Child("Beam" + std::to_string(lane)));
        track.pressbeams.push_back(beam);
        slicer.pressbeams.push_back(beam.resizer);
    }
    // This waits for the loop to end, so that all eleven resizers are in the list.
    slicer.Apply();

    BuildFlashes(Layer(layer, "Flashes"), track);
}

void BuildHitEffects(Builder layer, Play::GameTrack& track) {
    // Twelve holds: one for each lane and one to spare.
    track.hitLongPool = BuildEffectPool(Layer(layer, "Holds"), LANE_COUNT + 1, &BuildHold);
    track.hitPool = BuildEffectPool(Layer(layer, "Strikes"), HIT_CAPACITY, &BuildHit);
    track.guardPool = BuildEffectPool(Layer(layer, "Guards"), GUARD_CAPACITY, &BuildGuard);
}

}  // namespace Program::Field
