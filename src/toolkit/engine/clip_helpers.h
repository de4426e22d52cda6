#pragma once

#include "platform/engine/animation/clip_player.h"

// Sequences that put a clip player into a known state. Each does nothing for a missing player.
namespace Ext::Quelt3D::QueltExtension {

/// Enables the player, shows its pose at once and plays the default clip.
void ForcePlay(const Engine::Ref<Engine::ClipPlayer>& anim, bool rewind = true);
/// The same from `time` seconds. The player must have a default clip.
void ForcePlay(const Engine::Ref<Engine::ClipPlayer>& anim, float time);

/// Stops and disables the player, on its first frame when `rewind`.
void ForceStop(const Engine::Ref<Engine::ClipPlayer>& anim, bool rewind = true);
/// Stops and disables the player on the last frame of `state`, or of the default clip.
void ForceStopWithFF(const Engine::Ref<Engine::ClipPlayer>& anim, Engine::Shared<Engine::ClipState> state = {});

/// Shows the default clip's first frame and leaves the player stopped.
void RewindAndSample(const Engine::Ref<Engine::ClipPlayer>& anim);

}  // namespace Ext::Quelt3D::QueltExtension
