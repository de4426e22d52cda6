/*
 * Assembles the play field below the root and connects its parts to the game player. The skins are
 * built first, because the background and the piano case both take the first pack from
 * player.packs. The background follows, since the piano case needs player.bg as well, and then the
 * track in layers from back to front. The lanes made here also give the track its boxes for
 * touches.
 */
#include "scenes/play/play_field.h"

#include "play/judging/game_touches.h"
#include "play/player/game_player.h"
#include "play/track/game_track.h"
#include "play/views/game_background.h"
#include "scenes/play/field_parts.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/sprites/custom_sprite_pack.h"

namespace Program {

using namespace Field;
using Engine::Builder;
using Engine::Vec2;
using Ext::Quelt3D::Box2d;

namespace {

/// Touches above it belong to the heads-up display.
constexpr float TOUCH_AREA_HEIGHT = 400;

Box2d& AddBox(Builder node, Vec2 center, Vec2 size) {
    auto& box = node.Add<Box2d>();
    box.center = center;
    box.size = size;
    return box;
}

void BuildLanes(Builder layer, Play::GameTrack& track) {
    auto& lanes = layer.Add<Perspective2d::Perspective2dSettings>();
    lanes.top = APEX_Y;
    lanes.bottom = LINE_Y;
    lanes.degree = 45;
    lanes.count = LANE_COUNT;
    lanes.acceleration = 1.5f;
    lanes.isRectangle = true;
    track.perspective2d = lanes;
    track.oneTrackWidth = LANE_WIDTH;

    // Centred at half its height, the box reaches from the layer's origin up to 400.
    track.touchAreaBox =
        AddBox(layer.Child("TouchArea"), {0, TOUCH_AREA_HEIGHT / 2}, {BEYOND_SCREEN, TOUCH_AREA_HEIGHT});

    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        // The outermost lanes also take the touches that land beside the keys.
        const float outwards = lane == 0 ? -LANE_WIDTH : lane == LANE_COUNT - 1 ? LANE_WIDTH : 0;
        const Vec2 position(LaneX(lane), LINE_Y);

        Play::TrackInfo& info = track.trackInfos.emplace_back();
        info.hitEffPos = position;
        // The node stands at LINE_Y, so that is taken off again to give the box the same height
        // range as the touch area.
        info.box = AddBox(layer.Child("Lane" + std::to_string(lane)).At(position.x, position.y),
                          {outwards / 2, TOUCH_AREA_HEIGHT / 2 - LINE_Y},
                          {LANE_WIDTH + std::abs(outwards), TOUCH_AREA_HEIGHT});
    }
}

/// From back to front: a note that is not struck slips under the keys.
void BuildTrack(Builder node, Play::GamePlayer& player) {
    auto& track = node.Add<Play::GameTrack>();
    player.track = track;

    BuildLanes(Layer(node, "Lanes"), track);
    BuildBeams(Layer(node, "Beams"), track);
    BuildNotes(Layer(node, "Notes"), track);
    BuildBlindMarker(node.Child("BlindStart"), track);
    BuildPianoCase(Layer(node, "Case"), *player.bg, *player.packs.front());
    BuildKeyboard(Layer(node, "Keyboard"), player);
    BuildJudgementLine(Layer(node, "Line"), track);
    BuildHitEffects(Layer(node, "Hits"), track);
}

}  // namespace

Play::GamePlayer& BuildPlayField(Builder root) {
    auto& player = root.Add<Play::GamePlayer>();
    player.touches = root.Child("Touches").Add<Play::Unit::GameTouches>();

    // Equal power, so that the crossing of two pieces keeps its loudness.
    player.medleyFadeIn = player.medleyFadeOut = Ext::Quelt3D::Easing::SineEaseOut;

    BuildSkins(root.Child("Skins"), player);
    player.bg = BuildBackground(root.Child("Background").Fill(), *player.packs.front());
    BuildTrack(Layer(root, "Track"), player);

    // Gathered last, to catch the animations of all the parts above. Those the caller adds later,
    // with the display or the intro, are not in this list.
    player.allAnims = root.GetNode().GetAllInChildren<Ext::Quelt3D::UI::UIAnim>();
    return player;
}

}  // namespace Program
