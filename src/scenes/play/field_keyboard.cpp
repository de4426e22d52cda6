/*
 * Builds the piano's keys below the judgement line, and the line itself. BuildKeyboard makes white
 * keys, black keys, a shade and the names in that order, and gives LaneKeys the white keys' lights
 * with the player's track and touches, which must be set by then. BuildJudgementLine gives the
 * GameTrack two clips, one for the felt's frames and one for a glow.
 */
#include <array>

#include "platform/engine/graphics/shape.h"
#include "platform/engine/text/text.h"
#include "play/player/game_player.h"
#include "play/track/game_track.h"
#include "play/track/lane_keys.h"
#include "scenes/kit/palette.h"
#include "scenes/play/field_parts.h"
#include "scenes/play/field_sheet.h"
#include "scenes/play/wide_glow.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/sprites/sprite_animation.h"

namespace Program::Field {

using namespace Engine;
using Ext::Quelt3D::Easing;
namespace UI = Ext::Quelt3D::UI;

namespace {

/// The computer's keys that play the lanes.
constexpr std::array<const char*, LANE_COUNT> KEY_NAMES{"A", "S", "D", "F", "G", "SPACE", "H", "J", "K", "L", ";"};

/// The keyboard starts on a C; these white keys have a black one at their right.
constexpr std::array SHARPENED_KEYS{0, 1, 3, 4, 5, 7, 8};

constexpr float KEY_GAP = 2.5f;
const Vec2 WHITE_KEY_SIZE{LANE_WIDTH - KEY_GAP, LINE_Y - 3};
constexpr float KEY_RADIUS = 5;
constexpr float FELT_HEIGHT = 7;

/// Hangs a key from the judgement line, under whose felt its top corners hide.
Builder HangKey(Builder node, float x, Vec2 size) {
    // The top edge comes out at LINE_Y + 1 for any height: a white key, 97 high, has its centre at
    // 52.5 and reaches from 4 to 101; a black one, 56 high, reaches from 45 to 101.
    return node.Size(size).Centre(x, LINE_Y + 1 - size.y / 2);
}

/// Gives the light that shows the key pressed.
Shape& BuildWhiteKey(Builder node, int lane) {
    HangKey(node, LaneX(lane), WHITE_KEY_SIZE);
    node.Add<Shape>().SetRadius(KEY_RADIUS).SetGradient(Color::Hex(0xe2d9c2), Color::Hex(0xfcf8ee));

    auto& light = node.Child("Light").Fill().Add<Shape>();
    // The tint's alpha of 0 hides the light. The brass is already in the gradient, so raising that
    // alpha is enough to show it.
    light.SetRadius(KEY_RADIUS).SetGradient(Kit::BRASS_LIGHT, Kit::BRASS_DARK).SetColor(Color::White().WithAlpha(0));
    light.CurrentMesh();
    return light;
}

void BuildKeyName(Builder node, int lane) {
    // The name gets a node of its own at the key's place, not a child of the key, so that it can
    // be made after all the keys.
    auto& name = HangKey(node, LaneX(lane), WHITE_KEY_SIZE).Child("Text").FillX().Bottom(8).Height(22).Add<Text>();
    name.SetStyle({.font = Font::SansSemiBold, .size = 14, .align = TextAlign::Centre, .letterSpacing = 0.1f});
    name.SetColor(Kit::INK.WithAlpha(0.4f));
    name.SetText(KEY_NAMES[lane]);
}

void BuildBlackKey(Builder node, int lane) {
    // Half a lane to the right is the gap between two white keys: for lane 0, -495 + 49.5 =
    // -445.5.
    HangKey(node, LaneX(lane) + LANE_WIDTH / 2, {44, 56});
    node.Child("Shadow").Fill(0, 8, -3, -4).Add<Shape>().SetRadius(6).SetSoftness(6).SetFill(Kit::INK.WithAlpha(0.3f));
    node.Child("Side").Fill().Add<Shape>().SetRadius(4).SetFill(Color::Hex(0x090b16));
    node.Child("Top")
        .Fill(5, 0, 5, 8)
        .Add<Shape>()
        .SetRadius(3)
        .SetGradient(Color::Hex(0x101426), Color::Hex(0x272d47));
}

}  // namespace

void BuildKeyboard(Builder layer, Play::GamePlayer& player) {
    auto& keys = layer.Add<Play::Unit::LaneKeys>();
    keys.track = player.track;
    keys.touches = player.touches;

    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        keys.lights.push_back(BuildWhiteKey(layer.Child("White" + std::to_string(lane)), lane));
    }
    // These follow the last white key, since each black key overlaps two of them.
    for (const int lane : SHARPENED_KEYS) BuildBlackKey(layer.Child("Black" + std::to_string(lane)), lane);

    const Builder shade = layer.Child("Shade").Size(BEYOND_SCREEN, 14).At(0, LINE_Y - 7);
    shade.Add<Shape>().SetGradient(Kit::INK.WithAlpha(0.5f), Kit::INK.WithAlpha(0));

    // Last, so that all the keys are one draw call.
    for (int lane = 0; lane < LANE_COUNT; ++lane) BuildKeyName(layer.Child("Name" + std::to_string(lane)), lane);
}

void BuildJudgementLine(Builder layer, Play::GameTrack& track) {
    const Builder felt = layer.Child("Felt").Size(BEYOND_SCREEN, FELT_HEIGHT).At(0, LINE_Y);
    auto& frames = felt.Add<UI::SpritesComponent>().WithSprites(FeltFrames());
    auto& strip = felt.Add<Image>();
    strip.SetSprite(frames.SpriteAt(frames.Last()));

    track.barSprAni = felt.Add<UI::SpriteAnimation>().Showing(frames, strip);
    track.barSprAni->currentIndex = static_cast<float>(frames.Last());
    // The clip holds frame 0 for 0.12 seconds, then runs to frame 3 by 0.3. It ends on the resting
    // frame set above only if Last() is 3, so this key depends on the number of frames.
    track.barAnim = UI::Keyframes(felt).Sprite(track.barSprAni, {{0, 0}, {0.12f, 0}, {0.3f, 3}});
    track.bar = felt;

    const Builder glow = layer.Child("Glow").Size(3 * HALF_WIDTH, 56).At(0, LINE_Y).Inactive();
    Graphic& light = AddWideGlow(glow, Color::Hex(0xff8a70, 0));
    track.barEffect = UI::Keyframes(glow).Alpha(light, {{0, 0.4f, Easing::QuadEaseOut}, {0.3f, 0}});
    track.barCache = glow;
}

}  // namespace Program::Field
