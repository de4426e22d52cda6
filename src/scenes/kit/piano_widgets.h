#pragma once

#include "scenes/kit/palette.h"
#include "screens/labels/piano_object.h"
#include "screens/labels/reward_object.h"
#include "screens/piano/piano_option_thumbler.h"

/// The pictures of pianos, their bonuses and rewards, built and wired.
namespace Kit {

namespace Common = Program::View::Common;

/// The piano's "Icon" before a glow that grows with its tier, and its "StandIn" while it has no picture; 160 units
/// unless sized.
Common::PianoObject& PianoPicture(Builder node);
/// A plain piano icon in the middle of the node, for as long as `picture` has no sprite: one that is loading, or that
/// failed to load.
void PianoStandIn(Builder node, const Ref<Engine::Image>& picture, Color color = MUTED);

/// A currency or a game item, which pops up in its intro; 28 units unless sized.
Common::RewardObject& RewardPicture(Builder node);

/// The icon of a piano's bonus, indexed by the bonus's type; 24 units unless sized.
Ext::Quelt3D::IndexableComponent& OptionIcon(Builder node);
/// Up to three of those, each `size` units, on a pill that fits them.
Program::View::Content::PianoInventory::PianoOptionThumbler& OptionThumbs(Builder node, float size = 22);

}  // namespace Kit
