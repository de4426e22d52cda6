#pragma once

#include <initializer_list>
#include <string_view>

#include "scenes/kit/buttons.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/texts.h"
#include "views/widgets/additional_comment_player.h"
#include "views/widgets/current_max_text_label.h"
#include "views/widgets/formatting_timer_label.h"
#include "views/widgets/icon_label_button.h"
#include "views/widgets/indexable_button.h"
#include "views/widgets/next_button.h"
#include "views/widgets/position_slider.h"

/// The common widgets, built and wired. Where a subclass of the widget is already on the node, that one is used.
///
/// Most are rows that keep themselves laid out. `along` places a row in its node: 0 left, 0.5 middle, 1 right.
namespace Kit {

namespace Common = Program::View::Common;

/// A Tab or a Choice whose index is its state.
Common::IndexableButton& AsIndexable(const TabParts& parts);

/// BrassButton, OutlineButton, PlainButton or TextButton.
using ButtonFace = ButtonParts (*)(Builder, std::string_view);

/// Its words, then a currency and an amount ("Price").
Common::IconLabelButton& PricedButton(Builder node, ButtonFace face = BrassButton, std::string_view text = {});
/// A brass button whose effect is a ring that keeps spreading from it.
Common::NextButton& BeckoningButton(Builder node, std::string_view text = {});

/// An "Icon" and a "Text". The icons are ticket, gold, diamond, shield and energy, in the order of prices and rewards.
Common::IconLabel& Amount(Builder node, const TextLook& look = NUMBER, float along = 0);
/// The same with any pictures of "Pictures/icon/".
Common::IconLabel& IconText(Builder node, std::initializer_list<std::string_view> icons, Color iconColor,
                            const TextLook& look = BODY, float along = 0);

/// "Current", "Slash" and "Max", the last two muted.
Common::CurrentMaxTextLabel& CurrentOfMax(Builder node, const TextLook& look = NUMBER, float along = 0);

/// A clock face and its "Time", hidden until there is one. Both take the warning colour while it is Tightening.
Common::TimerLabel& Countdown(Builder node, const TextLook& look = NUMBER.Sized(17).In(MUTED), float along = 0);
/// A "Time" in words alone. Its owner gives it the formats.
Common::FormattingTimerLabel& TimeAgo(Builder node, const TextLook& look = CAPTION);

/// An underline to slide between tabs. The node itself is what moves.
Common::PositionSlider& SlidingMarker(Builder node, Color color = BRASS);

/// Lines that rise from the node's middle to 64 units above it, and fade.
Common::AdditionalCommentPlayer& RisingComments(Builder node);

// What the rows are made of, for rows of your own.

/// A Row whose texts take the width that they need, and shrink if they are Fitted and the node is too narrow.
Builder TextRow(Builder node, float spacing, float along = 0);
/// Has a child of such a row keep the size that it has, and gives it back.
Builder KeepSize(Builder node);
/// The same for a square.
Builder Square(Builder node, float side);
/// Makes the button's face a centred TextRow that starts with its label, and gives the row.
Builder ButtonRow(const ButtonParts& parts);
/// Has a text follow the colour of the button's label, which changes when a brass button is disabled.
void MatchLabelColor(const ButtonParts& parts, Ref<Engine::Text> text);

/// Calls `rule` late in every frame while the node is active. It must hold Refs, not Builders.
void KeepUp(Builder node, Engine::Action rule);

/// One of those pictures of "Pictures/icon/", by index.
Ext::Quelt3D::UI::IndexedImage& OneOfIcons(Builder node, std::initializer_list<std::string_view> icons);

/// An image for a picture that comes later. It keeps its proportions, and draws nothing while it has no sprite.
Engine::Image& PictureSlot(Builder node);

}  // namespace Kit
