#include "scenes/kit/piano_widgets.h"

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/layout/boxes.h"
#include "toolkit/sprites/sprites_component.h"

namespace Kit {

namespace UI = Ext::Quelt3D::UI;
using Ext::Quelt3D::SharedStatus;
using Program::View::Content::PianoInventory::PianoOptionThumbler;

namespace {

/// A piano picture's Show channel. The object hides itself while it has no picture; moving the whole node out of view
/// would take the stand-in along and leave a hole, so this puts out the glow alone (the image draws nothing without a
/// sprite anyway).
SharedStatus::FunctorPtr ShowingTheGlow(const Ref<Engine::Shape>& glow) {
    return Engine::MakeShared<SharedStatus::StatusFunctor>(SharedStatus::StatusFunctor{
        .setter = [glow](SharedStatus&, bool shown) { glow->SetEnabled(shown); },
        .getter = [glow](SharedStatus&) { return glow->IsEnabled(); },
    });
}

}  // namespace

Common::PianoObject& PianoPicture(Builder node) {
    auto& piano = DefaultSize(node, {160, 160}).Ensure<Common::PianoObject>();
    const float side = node.GetRectTransform().Size().y;

    const Ref glow = Glow(node.Child("Glow").Size(side * 0.6f, side * 0.6f), BRASS.WithAlpha(0), side * 0.5f);
    // The first colour is transparent, as is the glow when built, so nothing shines before an
    // index is set.
    piano.indexableStates.push_back(
        Tints(node, {glow}, {BRASS.WithAlpha(0), BRASS.WithAlpha(0.28f), MASTER.WithAlpha(0.45f)}));
    piano.pianoIcon = PictureSlot(node.Child("Icon").Fill());
    SharedStatus::Of(node).OverrideShowPolicyAtRuntime(ShowingTheGlow(glow));
    PianoStandIn(node, piano.pianoIcon);
    return piano;
}

void PianoStandIn(Builder node, const Ref<Engine::Image>& picture, Color color) {
    // Six tenths of the height, up to 72: a node of 100 gets 60, and one of 160 gets 72 rather
    // than 96.
    const float side = std::min(72.0f, node.GetRectTransform().Size().y * 0.6f);
    const Ref standIn = Icon(node.Child("StandIn").Size(side, side), "piano", color);
    KeepUp(node, [standIn, picture] { standIn->SetEnabled(!picture->GetSprite()); });
}

Common::RewardObject& RewardPicture(Builder node) {
    auto& reward = DefaultSize(node, {28, 28}).Ensure<Common::RewardObject>();

    const Builder icon = node.Child("Icon").Fill();
    reward.components.push_back(OneOfIcons(icon, {"ticket", "gold", "diamond", "shield", "bolt"}));

    auto& intro = icon.Add<Engine::ClipPlayer>();
    // Otherwise the clip would start by itself instead of waiting for the reward's intro.
    intro.SetPlaysAutomatically(false);
    intro.Add("Pop").Scale(icon, {{0, 0.4f}, {0.2f, 1.15f}, {0.32f, 1}});
    reward.introAnimObjs.emplace_back(icon);
    return reward;
}

Ext::Quelt3D::IndexableComponent& OptionIcon(Builder node) {
    // Icon and tint are matched by position, so both lists need the same length and order: 3 is a
    // bolt in GOOD. An index out of range reaches both as -1.
    const Ref icons = OneOfIcons(DefaultSize(node, {24, 24}), {"star", "gold", "arrow_up", "bolt", "shield"});
    const Ref tints = Tints(node, {icons->image}, {BRASS, Color::White(), MASTER, GOOD, NORMAL});

    return Looks(node, icons->Count(), [icons, tints](int type) {
        icons->SetIndex(type);
        tints->SetIndex(type);
    });
}

PianoOptionThumbler& OptionThumbs(Builder node, float size) {
    constexpr int SLOTS = 3;
    const float gap = size * 0.45f;
    // Room for the icons, a gap between neighbours and a gap and a half at either end: 3 * (22 +
    // 9.9) + 19.8 = 115.5 for three of 22.
    const auto widthOf = [size, gap](int icons) { return static_cast<float>(icons) * (size + gap) + gap * 2; };

    auto& thumbs = node.Size(widthOf(SLOTS), size * 1.6f).Add<PianoOptionThumbler>();
    const Ref back = Plate(node.Child("Back").FillY().Width(widthOf(SLOTS)), INK.WithAlpha(0.7f), Engine::Shape::ROUND);

    thumbs.rectBox = UI::Boxes::Row(node.Child("Icons").Fill(), UI::AlignedBox::ALIGN::Center, gap);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const Builder icon = UI::Boxes::Element(*thumbs.rectBox, "Option" + std::to_string(slot)).Size(size, size);
        thumbs.icons.push_back(OptionIcon(icon));
    }

    // Follows the icons in use and hides an empty pill. Three icons of 22 with two gaps between
    // them measure 85.8, and three more gaps give 115.5, the same as widthOf(3).
    KeepUp(node, [back, row = thumbs.rectBox, gap] {
        back->SetEnabled(row->ActualLength() > 0);
        back->GetRectTransform().SetWidth(row->ActualLength() + gap * 3);
    });
    return thumbs;
}

}  // namespace Kit
