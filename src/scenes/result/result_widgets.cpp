/*
 * Makes the round pieces that the result and reward screens share, a disc for a level and a seal,
 * and also the skip button. Each one dresses the node it is given instead of wrapping it, so the
 * caller decides where it lies.
 */
#include "scenes/result/result_widgets.h"

#include "core/app/locale_text.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"

namespace Program {

using Engine::Builder;

namespace {

constexpr int64_t SKIP_TEXT = 14004004;

void Disc(Builder node, Engine::Color rim, float rimWidth) {
    node.Add<Engine::Shape>().SetRadius(Engine::Shape::ROUND).SetFill(Kit::RAISED).SetOutline(rim, rimWidth);
}

}  // namespace

View::Common::ComposerStatLabel& LevelDisc(Builder node, Engine::Color color) {
    Disc(node.Size(LEVEL_DISC_SIDE, LEVEL_DISC_SIDE), color, Kit::HAIRLINE);

    auto& label = node.Add<View::Common::ComposerStatLabel>();
    label.text = Kit::Label(node.Child("Text").FillX(8, 8).CentreY(13), Kit::OVERLINE.Sized(11).Centred().Fitted());
    label.point = Kit::Label(node.Child("Point").FillX().CentreY(-8), Kit::NUMBER.Sized(24).Centred().In(color));
    return label;
}

Builder Seal(Builder node, Engine::Color color) {
    // Adds only the look, so the node's size must come from the caller, unlike LevelDisc, which
    // sets its own. The inner rim lies 10 units in.
    Disc(node, color, 3);
    Kit::Ring(node.Child("Rim").Fill(10), color.WithAlpha(0.35f));
    return node;
}

View::Common::CommonButton& SkipButton(Builder node) {
    return Kit::AsCommon(Kit::TextButton(node.Size(128, Kit::TOUCH), Core::LocaleText::Get(SKIP_TEXT, "SKIP")));
}

}  // namespace Program
