/*
 * Builds what flashes up when a note is judged: a light and sparks behind, a word and a number in
 * front. BuildLights runs first so that its nodes lie beneath those of BuildWords. The visible
 * parts start inactive or moved away, and GameUI gets the handles to show them and the animations
 * to play on them.
 */
#include "platform/engine/graphics/image.h"
#include "scenes/play/hud/hud_parts.h"

namespace Program::Hud {
namespace {

constexpr float SHOWN = 0.6f;      ///< Seconds for which a judgement stays,
constexpr float FADES_AT = 0.42f;  ///< and when it starts to go.

/// The word strikes from `scale`, the number hops, and all of them fade together.
Ref<UIAnim> Strike(Builder node, Builder word, Builder numbers, float scale) {
    const Keyframes strike = Keyframes(node)
                                 .Scale(word, {{0, scale, Easing::CubicEaseOut}, {0.16f, 1}})
                                 .Scale(numbers, {{0, 1.14f, Easing::QuadEaseOut}, {0.14f, 1}});

    for (const Builder part : {word, numbers}) {
        // Takes in the graphics that exist at the time of the call, so the word and the numbers
        // must be complete before Strike.
        for (const auto& graphic : part.GetNode().GetAllInChildren<Engine::Graphic>()) {
            strike.Alpha(graphic, {{0, 1}, {FADES_AT, 1}, {SHOWN, 0}});
        }
    }
    return strike;
}

/// The light behind the word spreads to `reach` times its width.
Ref<UIAnim> Bloom(Builder node, Builder light, float reach) {
    // Only the width is scaled. The light of 380 starts at 266 and reaches 418 or 570, for a reach
    // of 1.1 or 1.5, while its height stays 120.
    return Keyframes(node)
        .Place(UIAnim::Formula::ScaleX, light, {{0, 0.7f, Easing::CubicEaseOut}, {0.45f, reach}})
        .Alpha(light.Ensure<Engine::Image>(), {{0, 0.26f, Easing::QuadEaseOut}, {SHOWN, 0}});
}

void BuildLights(Builder base, GameUI& ui) {
    ui.judgeEffBase = base;

    const Builder light = base.Child("Light").Size(380, 120).Inactive();
    Light(light, "hud/glow", Color::Hex(0xb9c4ff));
    ui.judgeLight = light;
    // Bloom fades the image that Light has put on the node, so Light has to come before it.
    ui.judgeLightAnims = {Bloom(base, light, 1.1f), Bloom(base, light, 1.5f)};

    const Builder sparks = base.Child("Sparks").Inactive();
    ui.judgeMarvEffAnim = Keyframes(sparks)
                              .Scale(sparks, {{0, 0.72f, Easing::CubicEaseOut}, {0.5f, 1}})
                              .Alpha(Light(sparks, "hud/sparks", BRASS_LIGHT), {{0, 1}, {0.15f, 1}, {0.5f, 0}});
    ui.judgeMarvEffStatus = SharedStatus::Of(sparks);
}

void BuildWords(Builder base, GameUI& ui, const Digits& digits) {
    ui.judgeBase = base;
    // Listed from the worst judgement to the best, with the miss at index 0.
    ui.judgeTextSprites =
        base.Add<SpritesComponent>().With("Pictures/judgement/", {"miss", "tier1", "tier2", "tier3", "tier4"});

    const Builder word = base.Child("Word").Inactive();
    Picture(word, "judgement/tier4");
    ui.judgeText = word;

    // The combo and the delta fill this same box, so each is hidden on its own.
    const Builder numbers = base.Child("Numbers").CentreY(-56).Size(240, 56);
    const Builder combo = numbers.Child("Combo").Fill();
    ui.judgeCombo = digits.Number(combo, {.digits = 4, .align = Align::Center, .scale = 1.1f, .color = IVORY});
    HiddenAway(combo);
    const Builder delta = numbers.Child("Delta").Fill();
    ui.judgeDeltaSeconds = digits.Seconds(delta, {.align = Align::Center, .scale = 0.9f, .color = IVORY});
    HiddenAway(delta);

    // Made before the flash is added under the word. Otherwise Strike would also fade the flash,
    // which has its own, shorter fade below.
    ui.judgeTextAnims = {Strike(base, word, numbers, 1.22f), Strike(base, word, numbers, 1.1f)};

    const Builder flash = word.Child("Flash").Inactive();
    ui.judgeMarvTextEffAnim =
        Keyframes(flash).Alpha(Light(flash, "judgement/flash", IVORY), {{0, 0.5f, Easing::QuadEaseOut}, {0.25f, 0}});
    ui.judgeMarvTextEffStatus = SharedStatus::Of(flash);
}

}  // namespace

void BuildJudgement(Builder node, GameUI& ui, const Digits& digits) {
    BuildLights(node.Child("Lights"), ui);
    BuildWords(node.Child("Words"), ui, digits);
}

}  // namespace Program::Hud
