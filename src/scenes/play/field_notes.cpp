/*
 * Builds what the notes are drawn with: pools of long notes' bodies, their caps, note heads and
 * overlays, each on its own layer, and a mask over them. BuildNotes runs these steps in that order
 * and stores the results in the GameTrack, except for the overlays, which the pool of heads refers
 * to. The first three pools take the track's perspective2d, so it must be set before.
 * BuildBlindMarker works apart from this.
 */
#include "play/track/game_track.h"
#include "scenes/kit/palette.h"
#include "scenes/play/field_parts.h"
#include "scenes/play/field_sheet.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/components/shared_status.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/graphics/optimized_quad_poly_image.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/graphics/soft_mask_elements.h"
#include "toolkit/sprites/sprites_component.h"

namespace Program::Field {

using namespace Engine;
using namespace Play::Pool;
using Ext::Quelt3D::Box2d;
using Ext::Quelt3D::Easing;
namespace UI = Ext::Quelt3D::UI;

namespace {

/// Room for the densest chart at the lowest speed, and to spare.
constexpr int NOTE_CAPACITY = 96;
// Bodies and caps share this number, so that there is a cap for each body.
constexpr int LONG_NOTE_CAPACITY = 40;

// The node takes its size from the sprite, so the sprite must not be null.
Image& AddPicture(Builder node, const Shared<Sprite>& sprite) {
    auto& image = node.Size(sprite->NativeSize()).Add<Image>();
    image.SetSprite(sprite);
    return image;
}

/// Two beats, each of which starts at full brightness.
UI::Keyframes::Keys BeatKeys(float onBeat, float offBeat) {
    // The keys at 0.499 and 0.5 make the value jump back instead of sliding: for the caps it falls
    // from 1.25 to 1, is 1.25 again 0.001 later, and falls once more.
    return {{0, onBeat, Easing::QuadEaseOut}, {0.499f, offBeat}, {0.5f, onBeat, Easing::QuadEaseOut}, {1, offBeat}};
}

void BuildBodies(Builder layer, Play::GameTrack& track) {
    auto& pool = layer.Add<LinePool>();
    pool.perspective2d = track.perspective2d;
    pool.size = {76, 0};
    pool.headOffset = 0.004f;
    pool.touchBox.area = {270, 150};

    const Shared<Sprite> ribbon = SpriteOf(Cell::HoldBody);
    pool.Populate<LineCache>(layer, LONG_NOTE_CAPACITY, [&](Builder node, LineCache& body) {
        auto& poly = node.Add<UI::OptimizedQuadPolyImage>();
        poly.SetSprite(ribbon);
        poly.SetFixToAffineUV(true);
        body.box = node.Add<Box2d>();
    });
    track.lineRenderPool = pool;
}

void BuildCaps(Builder layer, Play::GameTrack& track) {
    auto& pool = layer.Add<LineEndPool>();
    pool.perspective2d = track.perspective2d;

    const Shared<Sprite> cap = SpriteOf(Cell::HoldCap);
    pool.Populate<LineEndCache>(layer, LONG_NOTE_CAPACITY, [&](Builder node, LineEndCache& end) {
        const Builder face = node.Child("Face");
        AddPicture(face, cap);
        // The beat stretches the inner Face, which leaves the scale of the outer node alone.
        end.anim = UI::Keyframes(node).Place(UI::UIAnim::Formula::ScaleY, face, BeatKeys(1.25f, 1));
    });
    track.lineEndRenderPool = pool;
}

NotePool& BuildHeads(Builder layer, Play::GameTrack& track) {
    const Shared<Sprite> ivory = SpriteOf(Cell::TouchNote);

    auto& pool = layer.Add<NotePool>();
    pool.perspective2d = track.perspective2d;
    pool.touchSize = {300, 225};
    pool.sprites = layer.Add<UI::SpritesComponent>().WithSprites({ivory});

    pool.Populate<NoteCache>(layer, NOTE_CAPACITY, [&](Builder node, NoteCache& note) {
        Image& face = AddPicture(node, ivory);
        note.box = node.Add<Box2d>();
        // Only RGB is painted, so the beat does not touch a head's alpha.
        note.anim = UI::Keyframes(node).Paint(UI::UIAnim::Formula::ColorRGB, face, BeatKeys(1, 0.93f));
    });
    track.noteRenderPool = pool;
    return pool;
}

/// Brass, they cover the ivory of a chain note or of a long note's head.
NoteAdditionalEffPool& BuildOverlays(Builder layer) {
    const Shared<Sprite> sweep = SpriteOf(Cell::SweepNote);

    auto& pool = layer.Add<NoteAdditionalEffPool>();
    pool.sprites = layer.Add<UI::SpritesComponent>().WithSprites({sweep});
    // The range covers the one sprite in the list above; start and count have to follow if that
    // list changes.
    pool.special = {.start = 0, .count = 1, .scaleX = 1, .scaleY = 1};
    pool.Populate<NoteAdditionalEffCache>(layer, NOTE_CAPACITY,
                                          [&](Builder node, NoteAdditionalEffCache&) { AddPicture(node, sweep); });
    return pool;
}

/// Notes are first drawn 108 units below the apex, and come out of the dark from there. The options move that edge
/// down, or end the notes well above the line.
void BuildMask(Builder layer, Play::GameTrack& track) {
    const Builder window = layer.Child("Window").Bottom().Size(BEYOND_SCREEN, APEX_Y);
    auto& mask = window.Add<UI::SoftMask>().Over(window, {0, 0});
    mask.AddElements(layer.Add<UI::SoftMaskElements>().WithWholeBranch());
    track.softMask = mask;

    // The first number counts down from the window's top, the second up from its bottom. So 106
    // puts the upper edge at 640 - 106 = 534, -100 puts the lower edge below the screen, and the
    // 230 of fadeOutPos ends the notes 130 above the judgement line.
    track.fadeOffPos = {106, -100};
    track.fadeOffSoftness = 36;
    track.fadeInPos = {270, -100};
    track.fadeInSoftness = 64;
    track.fadeOutPos = {106, 230};
    track.fadeOutSoftness = 56;
}

}  // namespace

void BuildNotes(Builder layer, Play::GameTrack& track) {
    BuildBodies(Layer(layer, "Bodies"), track);
    BuildCaps(Layer(layer, "Caps"), track);
    NotePool& heads = BuildHeads(Layer(layer, "Heads"), track);
    heads.additional = BuildOverlays(Layer(layer, "Overlays"));
    // The mask takes in the whole branch under the layer, so it comes after the four layers are
    // made.
    BuildMask(layer, track);
}

/// A thread of light across all the lanes.
void BuildBlindMarker(Builder node, Play::GameTrack& track) {
    // The thread is 1089 wide, just the eleven lanes; the halo reaches about 54 further at each
    // side.
    AddLight(node.Child("Halo").Size(2.2f * HALF_WIDTH, 60), Cell::Glow, Kit::BRASS.WithAlpha(0.5f));
    AddLight(node.Child("Thread").Size(2 * HALF_WIDTH, 5), Cell::White, Kit::BRASS_LIGHT);
    track.blindStart = Ext::Quelt3D::SharedStatus::Of(node.Inactive());
}

}  // namespace Program::Field
