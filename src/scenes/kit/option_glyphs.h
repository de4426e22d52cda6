#pragma once

#include "scenes/kit/palette.h"
#include "toolkit/layout/boxes.h"
#include "toolkit/sprites/sprites_component.h"

namespace Kit {

/// A centred row of pills for a play's speed, note visibility and chart, under the characters that `view` has for them.
template <class View>
Ext::Quelt3D::UI::ImageTextBox& OptionGlyphs(Builder node, const View& view) {
    namespace UI = Ext::Quelt3D::UI;

    auto& icons = node.Add<UI::SpritesComponent>().With(
        "Pictures/hud/option/",
        {"speed1", "speed2", "speed3", "fade_in", "fade_out", "easy", "normal", "technical", "master"});
    const std::string glyphs{view.option1X,       view.option2X,       view.option3X,
                             view.optionFadeIn,   view.optionFadeOut,  view.optionSeqTypeA,
                             view.optionSeqTypeB, view.optionSeqTypeC, view.optionSeqTypeD};
    return UI::Boxes::Text(node, icons, glyphs, {.slots = 3, .align = UI::AlignedBox::ALIGN::Center, .spacing = 6});
}

}  // namespace Kit
