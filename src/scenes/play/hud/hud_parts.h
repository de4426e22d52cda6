#pragma once

#include <string_view>

#include "play/hud/game_ui.h"
#include "scenes/kit/kit.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/layout/boxes.h"
#include "toolkit/sprites/sprites_component.h"

/// What the builders of the heads-up display share.
namespace Program::Hud {

using namespace Kit;
using namespace Ext::Quelt3D::UI;
using namespace View::Content::Ingame::Play;

using Ext::Quelt3D::Easing;
using Ext::Quelt3D::SharedStatus;
using Align = AlignedBox::ALIGN;

/// From the sides of the design area.
inline constexpr float EDGE = 32;

/// One size of digits, with its punctuation.
class Digits {
public:
    /// Lists the pictures of "Pictures/digit/" + `size` on the node.
    Digits(Builder node, std::string_view size);

    /// Its thousands are separated.
    NumberBox& Number(Builder node, Boxes::NumberStyle style) const;
    /// Shows hundredths as signed seconds: "+0.03".
    NumberBox& Seconds(Builder node, Boxes::NumberStyle style) const;
    /// "point", "percent" and the like.
    Engine::Image& Mark(Builder node, std::string_view name, Color color = IVORY) const;

private:
    std::string folder_;
    Ref<SpritesComponent> sprites_;
};

/// A picture that adds its light to what lies beneath.
Engine::Image& Light(Builder node, std::string_view path, Color color);

/// Hides the node by moving it away, which leaves its active flag to the layout.
SharedStatus& HiddenAway(Builder node);

// Each builds a corner of the display and wires it to `ui`.
void BuildLife(Builder node, GameUI& ui);
void BuildStars(Builder node, GameUI& ui);
void BuildItems(Builder node, GameUI& ui, const Digits& digits);
void BuildJudgement(Builder node, GameUI& ui, const Digits& digits);
void BuildMission(Builder node, GameUI& ui, const Digits& digits);
void BuildLeague(Builder node, GameUI& ui, const Digits& digits);

}  // namespace Program::Hud
