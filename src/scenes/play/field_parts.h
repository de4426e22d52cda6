#pragma once

#include "platform/engine/scene/builder.h"

namespace Ext::Quelt3D::UI {
class CustomSpritePack;
}

namespace Program::View::Content::Ingame::Play {
class GameBackground;
class GamePlayer;
class GameTrack;
}  // namespace Program::View::Content::Ingame::Play

/// The parts of the play field, and the measures that they share. Lane coordinates start at the middle of the screen's
/// bottom edge.
namespace Program::Field {

namespace Play = Program::View::Content::Ingame::Play;

inline constexpr int LANE_COUNT = 11;
inline constexpr float APEX_Y = 640;  ///< The vanishing point.
inline constexpr float LINE_Y = 100;  ///< The judgement line.

/// On the judgement line; it follows from the two heights and the fan's 45 degrees.
inline constexpr float LANE_WIDTH = 99;
inline constexpr float HALF_WIDTH = LANE_WIDTH * LANE_COUNT / 2;

/// Enough for what must reach the sides of any screen.
inline constexpr float BEYOND_SCREEN = 4000;

constexpr float LaneX(int lane) {
    return static_cast<float>(lane - LANE_COUNT / 2) * LANE_WIDTH;
}

/// A child of no size at the origin of the lanes, so that its own children are placed in lane coordinates.
inline Engine::Builder Layer(Engine::Builder parent, std::string name) {
    return parent.Child(std::move(name)).Bottom().Size(0, 0);
}

// field_background.cpp
void BuildSkins(Engine::Builder node, Play::GamePlayer& player);
Play::GameBackground& BuildBackground(Engine::Builder node, Ext::Quelt3D::UI::CustomSpritePack& skin);

/// The piano's case at both sides of the keys and below them.
void BuildPianoCase(Engine::Builder layer, Play::GameBackground& background, Ext::Quelt3D::UI::CustomSpritePack& skin);

// field_notes.cpp
void BuildNotes(Engine::Builder layer, Play::GameTrack& track);
void BuildBlindMarker(Engine::Builder node, Play::GameTrack& track);

// field_keyboard.cpp
void BuildKeyboard(Engine::Builder layer, Play::GamePlayer& player);
void BuildJudgementLine(Engine::Builder layer, Play::GameTrack& track);

// field_effects.cpp
void BuildBeams(Engine::Builder layer, Play::GameTrack& track);
void BuildHitEffects(Engine::Builder layer, Play::GameTrack& track);

}  // namespace Program::Field
