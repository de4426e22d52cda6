/*
 * Holds the piano widgets that the inventory and the edit popup share. Each function fills the
 * node it is given and returns the component with its references set, so that callers only choose
 * place and size. Clock is the base of the moving parts: FloatingPiano adds its track to the
 * looping clip that Clock makes.
 */
#include "scenes/piano/piano_parts.h"

#include <cmath>
#include <numbers>

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "toolkit/graphics/optimized_filled_image.h"
#include "toolkit/graphics/simple_gauge.h"

namespace Program::PianoParts {

using namespace Kit;
using View::Content::PianoInventory::AchievementGauge;
namespace UI = Ext::Quelt3D::UI;

Engine::ClipPlayer& Clock(Builder node, float seconds) {
    auto& clock = node.Add<Engine::ClipPlayer>();
    clock.Add("Round").Lasting(seconds).Loop();
    clock.SetPlaysAutomatically(true);
    return clock;
}

View::Common::PianoObject& FloatingPiano(Builder node, float rise) {
    View::Common::PianoObject& piano = PianoPicture(node);
    // The icon is made by PianoPicture, so it can be looked up only after that call.
    const Builder icon = node.Find("Icon");
    Clock(icon, 1).DefaultClip()->Track(
        [place = Ref(icon.GetRectTransform()), rise](float turn) {
            // The cosine turns an even turn from 0 to 1 into a smooth rise and fall. With a rise
            // of 8 the height is 0 at turn 0, 4 at 0.25, 8 at 0.5 and 0 again at 1, so the loop
            // has no seam. Linear easing keeps the curve from being bent twice.
            place->SetAnchoredPosition({0, rise * (1 - std::cos(turn * 2 * std::numbers::pi_v<float>)) / 2});
        },
        {{0, 0, Engine::Easing::Linear}, {1, 1, Engine::Easing::Linear}});
    piano.effectAnim = icon;
    return piano;
}

// Sizes the node itself and scales the text with it: a side of 88 gives a level of about 35 and a
// caption of about 14.
View::Common::PianoEmblem& Emblem(Builder node, float side) {
    auto& emblem = node.Size(side, side).Add<View::Common::PianoEmblem>();
    Plate(node, INK.WithAlpha(0.85f), Engine::Shape::ROUND);
    Engine::Shape& rim = Ring(node.Child("Rim").Fill(), MUTED, Engine::Shape::ROUND, 2);
    emblem.text =
        Label(node.Child("Caption").FillX(8, 8).CentreY(side * 0.2f), OVERLINE.Sized(side * 0.16f).Centred().Fitted());
    emblem.level = Label(node.Child("Level").FillX().CentreY(side * -0.1f), NUMBER.Sized(side * 0.4f).Centred());
    emblem.indexableStates = {Tints(node, {rim, emblem.text}, Tiers())};
    return emblem;
}

AchievementGauge& Achievement(Builder node, bool isCentred, float descriptionHeight) {
    auto& view = node.Add<AchievementGauge>();
    view.iconLabel = IconText(node.Child("Title").FillX().Top().Height(32), {"note", "trophy", "star", "piano", "info"},
                              BRASS, BODY.Fitted(), isCentred ? 0.5f : 0);
    const TextLook words = (isCentred ? CAPTION.Centred() : CAPTION).Wrapped().Fitted();
    // The description must end above the progress row, which takes the bottom 24. A locked card
    // has 120 in height, so 34 + 52 = 86 stays clear of the row's start at 96.
    view.description = Label(node.Child("Description").FillX().Top(34).Height(descriptionHeight), words);

    const Builder progress = node.Child("Progress").FillX().Bottom().Height(24);
    // The inset of 88 leaves room for the count, 80 wide, and a gap of 8.
    const Builder track = progress.Child("Track").FillX(0, 88).Height(6);
    Plate(track, LINE);
    const Builder fill = track.Child("Fill").Fill();
    view.gauge = fill.Add<UI::SimpleGauge>();
    view.gauge->image = fill.Add<UI::OptimizedFilledImage>();
    view.currentMax = CurrentOfMax(progress.Child("Count").Right().Width(80), NUMBER.Sized(17).Fitted(), 1);

    // Type 0 shows no progress row, type 1 shows it; title and description stay in both.
    view.indexableTypes = {OneOf(node, {{}, progress})};
    view.indexableStates = {Tints(node, {view.gauge->image}, {MUTED, BRASS, GOOD})};
    return view;
}

}  // namespace Program::PianoParts
