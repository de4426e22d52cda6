/*
 * Assembles the loading indicator, the input lock, the fade, the toast and the picture background
 * from nodes, keyframed clips and view components. A builder puts its view component on the root
 * and then stores in it references to the parts it makes, so the view reaches them through its
 * fields. The motion is written here as keys in seconds, with the resting position of a node
 * repeated as the last key of its track. Parts that are moved by two different things get a node
 * for each, so that neither overwrites the other.
 */
#include "scenes/system/overlays.h"

#include <string>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/kit.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/components/indexed/indexed_animation.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "toolkit/graphics/optimized_rect_image.h"
#include "toolkit/layout/responsive_uv_image.h"
#include "toolkit/sprites/sprites_component.h"
#include "views/background/background_animate_image.h"
#include "views/background/background_animator.h"
#include "views/overlays/fade.h"
#include "views/overlays/loading_indicator.h"
#include "views/overlays/toast.h"
#include "views/overlays/wait.h"

namespace Program {

using Engine::Builder;
using Engine::ClipPlayer;
using Engine::Color;
using Engine::GroupAlpha;
namespace UI = Ext::Quelt3D::UI;

namespace {

/// Five piano keys, on which a scale is played over and over.
ClipPlayer& PlayingKeys(Builder node) {
    // The offset `i - 2` below centres exactly five keys, at -40, -20, 0, 20 and 40, so another
    // count needs another offset.
    constexpr int KEYS = 5;
    constexpr float PITCH = 20;
    constexpr float BEAT = 0.16f;

    auto& player = node.Add<ClipPlayer>();
    // The two extra beats let the last key finish: it is struck at 4 * 0.16 = 0.64 and is ivory
    // again at 0.64 + 0.48 = 1.12, which is also 7 * 0.16.
    Engine::Clip& scale = player.Add("Scale").Loop().Lasting((KEYS + 2) * BEAT);
    for (int i = 0; i < KEYS; ++i) {
        const Builder key =
            node.Child("White" + std::to_string(i)).Centre(static_cast<float>(i - 2) * PITCH).Size(PITCH - 2, 60);
        const float struck = static_cast<float>(i) * BEAT;
        scale
            .Tint(
                Kit::Plate(key, Kit::IVORY, 3),
                {{struck, Kit::IVORY}, {struck + 0.06f, Kit::BRASS}, {struck + 0.48f, Kit::IVORY, Engine::Easing::In}})
            .MoveY(key, {{struck, 0}, {struck + 0.06f, -3}, {struck + 0.4f, 0, Engine::Easing::InOut}});
    }

    // The gaps count in pitches from the middle key, which puts the black keys at -30, -10 and 30.
    // The gap at 0.5 stays empty, as between E and F in a scale from C to G.
    for (const float gap : {-1.5f, -0.5f, 1.5f})
        Kit::Plate(node.Child("Black").Centre(gap * PITCH, 14).Size(12, 36), Kit::PANEL, 2);
    return player;
}

/// Rises into view and, unless `seconds` is 0, is gone again after that long.
void AddToastClip(ClipPlayer& player, const char* name, GroupAlpha& group, Builder card, float seconds) {
    // For 2.5 seconds the toast is opaque from 0.25 to 2.2 and gone at 2.5. With 0 there are no
    // closing keys, so the clip ends fully visible. Other values must exceed 0.55, or the closing
    // keys would come before the opening ones end.
    Engine::Keys<float> alpha{{0, 0}, {0.25f, 1}};
    if (seconds > 0) alpha.insert(alpha.end(), {{seconds - 0.3f, 1}, {seconds, 0, Engine::Easing::In}});
    player.Add(name).Fade(group, alpha).MoveY(card, {{0, -16}, {0.3f, 0}});
}

Builder Stave(Builder node) {
    // Negative insets let the stave reach 120 past both sides. The background sways it by 100 each
    // way, so its ends stay at least 20 outside the screen; a wider sway needs wider insets.
    Engine::Image& lines = Kit::Picture(node.FillX(-120, -120), "background/stave");
    lines.SetKeepsAspect(false);
    lines.SetColor(Kit::BRASS.WithAlpha(0.13f));
    return node;
}

}  // namespace

void BuildLoadingIndicator(Builder root) {
    auto& indicator = root.Fill().Inactive().Add<View::LoadingIndicator>();

    const Builder body = root.Child("Body").Fill();
    Kit::Shield(body).SetColor(Kit::INK.WithAlpha(0.4f));
    const Builder panel = Kit::Panel(body.Child("Panel").Size(152, 112), 18);
    // The keys have a player of their own, so the scale can run on while the body's player fades
    // the whole overlay in or out.
    indicator.objectAnim = PlayingKeys(panel.Child("Keys"));

    // Each is the other played backwards, so that one can take over from the other at any point.
    auto& group = body.Add<GroupAlpha>();
    auto& player = body.Add<ClipPlayer>();
    player.Add("Intro").Fade(group, {{0, 0}, {0.2f, 1, Engine::Easing::InOut}});
    player.Add("Outro").Fade(group, {{0, 1}, {0.2f, 0, Engine::Easing::InOut}});
    indicator.introOutro = body;
}

void BuildWait(Builder root) {
    auto& wait = root.Fill().Inactive().Add<View::Wait>();
    // A text without words serves as the lock: it covers the screen and blocks input but has
    // nothing to draw.
    wait.lockObject = root.Child("Lock").Fill().Add<Engine::Text>();
    wait.lockObject->SetBlocksInput(true);
    // Blocking is prepared but switched off, so activating the overlay does not engage the lock by
    // itself.
    wait.lockObject->SetEnabled(false);
}

void BuildFade(Builder root) {
    auto& fade = root.Fill().Inactive().Add<View::Fade>();
    fade.fill = Kit::Shield(root);
}

void BuildToast(Builder root) {
    auto& toast = root.Fill().Inactive().Add<View::Toast>();
    auto& group = root.Add<GroupAlpha>();
    toast.blur = View::SharedStatus::Of(Kit::Blind(root.Child("Blur").Fill().Inactive()));

    // The toast's type positions this node, while the clip moves the card inside it. On a single
    // node the clip's MoveY would overwrite the chosen height.
    const Builder place = root.Child("Place");
    const Builder card = Kit::Paragraphs(Kit::Panel(place.Child("Card").Width(600)), 8);
    card.Ensure<Engine::LineLayout>().padding = {.left = 32, .right = 32, .top = 22, .bottom = 24};
    // The width is fixed at 600 and the height follows the wrapped message.
    card.Add<Engine::SizeFitter>().vertical = Engine::SizeFitter::Fit::Preferred;
    toast.title = Kit::Label(card.Child("Title"), Kit::TITLE.Sized(32).In(Kit::BRASS));
    toast.message = Kit::Label(card.Child("Message"), Kit::BODY.Centred().Wrapped());

    // In the order of Toast::Type.
    auto& player = root.Add<ClipPlayer>();
    AddToastClip(player, "Short", group, card, 2.5f);
    AddToastClip(player, "Continuous", group, card, 0);
    AddToastClip(player, "TestPlay", group, card, 3.5f);
    toast.anims = root.Add<Ext::Quelt3D::IndexedAnimation>();
    // One index sets both the clip and the place: 0 plays "Short" at -200, 1 plays "Continuous" at
    // -200, and 2 plays "TestPlay" at 72. A new type needs an entry in both, at the same index.
    toast.indexableTypes = {toast.anims,
                            place.Add<UI::IndexedPosition>().With({place}, {{0, -200}, {0, -200}, {0, 72}})};
}

void BuildAnimatedBackground(Builder root) {
    auto& background = root.Fill().Inactive().Add<View::BackgroundAnimateImage>();
    background.sprites = root.Add<UI::SpritesComponent>().With(
        "Pictures/background/", {"basic", "league", "easy", "normal", "technical", "master", "tour_pack", "benefits"});

    const Builder hall = root.Child("Hall").Fill();
    auto& image = hall.Add<UI::OptimizedRectImage>();
    // Starts with "basic", the first name in the list above, so that the image has a picture
    // before another is chosen.
    image.SetSprite(background.sprites->SpriteAt(0));
    auto& crop = hall.Add<UI::ResponsiveUvImage>();
    crop.targetRectImage = image;

    const Builder stave = Stave(root.Child("Stave").Bottom(56).Height(180));
    constexpr auto SWAY = Ext::Quelt3D::Easing::SineEaseInOut;

    // The lists run in step: an image and the component that crops it share an index.
    auto& animator = root.Add<View::BackgroundAnimator>();
    animator.images = {image};
    animator.responsives = {crop};
    // In 40 seconds the stave crosses once to the right and back while it rises and sinks twice,
    // between 56 and 76. Both tracks end on their first value, so the loop has no jump, and 56
    // matches the node's bottom offset.
    animator.anim = UI::Keyframes(root)
                        .X(stave, {{0, -100, SWAY}, {20, 100, SWAY}, {40, -100}})
                        .Y(stave, {{0, 56, SWAY}, {10, 76, SWAY}, {20, 56, SWAY}, {30, 76, SWAY}, {40, 56}})
                        .Loop();
    background.animator = animator;
}

}  // namespace Program
