#pragma once

#include "scenes/kit/kit.h"
#include "screens/labels/piano_info.h"
#include "screens/piano/achievement_gauge.h"

namespace Program::PianoParts {

// What the inventory's cards and the edit view are both made of.

using Engine::Builder;

/// The colours of the three tiers.
inline std::vector<Engine::Color> Tiers() {
    return {Kit::MUTED, Kit::BRASS, Kit::MASTER};
}

/// A clip that only goes round, for effects to follow.
Engine::ClipPlayer& Clock(Builder node, float seconds);

/// A piano's picture whose effect lifts it by `rise` units and lets it sink again.
View::Common::PianoObject& FloatingPiano(Builder node, float rise);

/// A disc of that side with "Level" under its caption.
View::Common::PianoEmblem& Emblem(Builder node, float side);

/// "Title", "Description", and at the node's foot the "Progress" of an achievement that counts.
View::Content::PianoInventory::AchievementGauge& Achievement(Builder node, bool isCentred, float descriptionHeight);

}  // namespace Program::PianoParts
