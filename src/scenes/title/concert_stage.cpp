/*
 * Builds the title's picture around one central body and sets it in motion with a single looped
 * clip. The beams, the melody and the dust add their tracks to that clip, and each track ends
 * where it began, so the loop shows no seam. Parts are added from back to front, from the hall to
 * the name. The page receives the beams as its lights and the body as both its content and the
 * base of the light animation.
 */
#include "scenes/title/concert_stage.h"

#include <cmath>
#include <numbers>

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "screens/loading/loading_pages.h"

namespace Program {

using Engine::Builder;
using Engine::Clip;
using Engine::Color;
using Engine::Easing;
using Engine::Ref;

namespace {

// Length of the shared loop. Every track is written against it, so a change slows or speeds the
// beams, the melody and the dust together.
constexpr float LOOP_SECONDS = 12;

struct Spotlight {
    float x;
    float degrees;
    float sway;  ///< Degrees to each side.
    Color color;
};

// The sign of the sway mirrors the outer beams: the first swings from 16.5 to 21.5 degrees and
// back, the second from -16.5 to -21.5.
constexpr Spotlight SPOTLIGHTS[] = {
    {20, 19, 2.5f, Color::Hex(0x7f9cf0)},
    {520, -19, -2.5f, Color::Hex(0xa98fe8)},
    {270, 0, 1, Kit::BRASS_LIGHT},
};

Engine::Image& Stretched(Builder node, std::string_view picture, Color color = Color::White()) {
    Engine::Image& image = Kit::Picture(node, picture);
    image.SetKeepsAspect(false);
    image.SetColor(color);
    return image;
}

// Starts at `from`, reaches `to` after 6 seconds and is back at 12.
Engine::Keys<float> ThereAndBack(float from, float to) {
    return {{0, from}, {LOOP_SECONDS / 2, to, Easing::InOut}, {LOOP_SECONDS, from, Easing::InOut}};
}

Ref<Engine::Graphic> AddSpotlight(Builder parent, const Spotlight& spot, Clip& clip) {
    // The pivot lies at the middle of the top edge, so the beam swings from its upper end like a
    // lamp and sweeps with its foot.
    const Builder node = parent.Child("Spotlight").Pivot(0.5f, 1).At(spot.x, 500).Size(480, 900).Rotate(spot.degrees);
    Engine::Image& beam = Stretched(node, "title/beam", spot.color);
    // The sign also sets the rhythm of the light: beams with a positive sway dim from 1 to 0.6
    // while the one with a negative sway brightens from 0.6 to 1.
    clip.Rotate(node, ThereAndBack(spot.degrees - spot.sway, spot.degrees + spot.sway))
        .Fade(beam, spot.sway > 0 ? ThereAndBack(1, 0.6f) : ThereAndBack(0.6f, 1));
    return beam;
}

/// Specks that drift up through the light, spread evenly in place and time by irrational steps.
void AddDust(Builder parent, Clip& clip) {
    constexpr int SPECKS = 22;

    for (int i = 0; i < SPECKS; ++i) {
        // Keeps the fractional part of a multiple of the step. With the golden ratio the first
        // speck gets 0.618 and the second, from 3.236, gets 0.236. A different step for each
        // property keeps place, size and phase from repeating together.
        const auto spread = [i](double step) { return static_cast<float>(std::fmod((i + 1) * step, 1.0)); };
        // Places the specks between 40 and 520 across and between -140 and 220 in height.
        const Engine::Vec2 home{40 + 480 * spread(std::numbers::phi), -140 + 360 * spread(std::numbers::sqrt2)};
        const float size = 3 + 3 * spread(std::numbers::sqrt3);

        const Builder node = parent.Child("Speck").Size(size, size);
        const Ref speck = Kit::Glow(node, Kit::BRASS_LIGHT, size);
        const auto drift = [speck, home, phase = spread(std::numbers::e)](float turn) {
            // The phase starts each speck at another point of its life. Since `turn` runs from 0
            // to 1, the speck has the same `life` at both ends of the loop.
            const float life = std::fmod(turn + phase, 1.0f);
            // The arc is 0 at birth and at the end and 1 halfway. The speck is therefore
            // transparent when `life` wraps and it drops back by 110, which hides the jump.
            const float arc = std::sin(life * std::numbers::pi_v<float>);
            speck->GetRectTransform().SetAnchoredPosition(home + Engine::Vec2(18 * arc, 110 * life));
            speck->SetColor(Kit::BRASS_LIGHT.WithAlpha(0.8f * arc * arc));
        };
        // The pace has to be linear: easing would slow all specks down together whenever the loop
        // closes.
        clip.Track(drift, {{0, 0}, {LOOP_SECONDS, 1, Easing::Linear}});
    }
}

void BuildName(Builder block) {
    Kit::Picture(block.Child("Emblem").Centre(0, 124).Size(88, 88), "title/emblem");
    Kit::Label(block.Child("Name").Centre(0, 20).Size(480, 128), Kit::TITLE.Sized(108), "Velmarto");

    Kit::TextLook motto = Kit::OVERLINE.Sized(15).Centred().In(Kit::BRASS);
    motto.style.letterSpacing = 0.34f;
    Kit::Label(block.Child("Motto").Centre(0, -52).Width(480), motto, "The stage is yours");
}

}  // namespace

void BuildConcertStage(Builder root, View::Content::Loading::BasicLoadingPage& page) {
    Stretched(root.Fill(), "title/hall").SetBlocksInput(true);

    // A body without size makes the offsets of its children count from one point, whatever the
    // shape of the screen.
    const Builder body = root.Child("Body").Size(0, 0);
    Clip& clip = body.Add<Engine::ClipPlayer>().Add("Lights").Loop();
    for (const Spotlight& spot : SPOTLIGHTS) page.lights.push_back(AddSpotlight(body, spot, clip));
    Stretched(body.Child("Pool").Centre(256, -186).Size(880, 190), "title/pool", Kit::BRASS);

    const Builder melody = body.Child("Melody").Centre(210, 232).Size(720, 208);
    Kit::Picture(melody, "title/melody").SetColor(Color::White().WithAlpha(0.8f));
    // Floats 10 units up and back. The lower value repeats the height in Centre above, so change
    // both together.
    clip.MoveY(melody, ThereAndBack(232, 242));

    Kit::Picture(body.Child("Piano").Centre(228, -44).Size(594, 522), "title/piano");
    // Comes after the piano, so that the specks drift in front of it.
    AddDust(body, clip);
    BuildName(body.Child("GameName").Centre(-316, 72));

    page.body = View::SharedStatus::Of(body);
    page.lightAnimBase = body;
}

}  // namespace Program
