#pragma once

#include <array>

#include "platform/engine/scene/builder.h"

namespace Kit {

using Engine::Builder;
using Engine::Color;
using Engine::Ref;
using Engine::Vec2;

inline constexpr Color INK = Color::Hex(0x0c1020);     ///< Behind everything; text on brass.
inline constexpr Color PANEL = Color::Hex(0x171d33);   ///< Cards and dialogs.
inline constexpr Color RAISED = Color::Hex(0x202845);  ///< What lies on a panel.
inline constexpr Color LINE = Color::Hex(0x323b5e);    ///< Outlines, dividers, empty tracks and unearned stars.
inline constexpr Color MUTED = Color::Hex(0x9aa2bd);   ///< Secondary text.
inline constexpr Color IVORY = Color::Hex(0xf4eedf);   ///< Primary text.
inline constexpr Color BRASS = Color::Hex(0xd9b36a);   ///< The way forward, and what was earned.
inline constexpr Color FELT = Color::Hex(0xb8323f);

/// The top and bottom of a brass gradient.
inline constexpr Color BRASS_LIGHT = Color::Hex(0xf0d696);
inline constexpr Color BRASS_DARK = Color::Hex(0xc99e4c);

inline constexpr Color EASY = Color::Hex(0x62c9a0);
inline constexpr Color NORMAL = Color::Hex(0x62a8e8);
inline constexpr Color TECHNICAL = Color::Hex(0xe8786a);
inline constexpr Color MASTER = Color::Hex(0xb98cf0);
/// In the order of DiffType, which is not that of PatternType.
inline constexpr std::array DIFFICULTIES{EASY, NORMAL, TECHNICAL, MASTER};

inline constexpr Color GOOD = EASY;
inline constexpr Color WARNING = TECHNICAL;

/// The hues of the three modes' cards.
inline constexpr Color TOUR = Color::Hex(0x26416f);
inline constexpr Color COLLECTION = Color::Hex(0x5c2838);
inline constexpr Color LEAGUE = Color::Hex(0x1f5245);

// Design units, on a grid of 8.
inline constexpr float MARGIN = 48;
inline constexpr float TOUCH = 56;  ///< The least size of a touch target, and a button's height.
inline constexpr float CORNER = 14;
inline constexpr float HAIRLINE = 1.5f;
inline constexpr float TOP_BAR_HEIGHT = 60;
inline constexpr float HEADER_HEIGHT = 88;

/// Gives the node this size on each axis that was neither sized nor stretched.
Builder DefaultSize(Builder node, Vec2 size);

}  // namespace Kit
