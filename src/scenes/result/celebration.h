#pragma once

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/scene/builder.h"

/// The flourishes with which the result and its popups greet what was earned.
namespace Program::Celebration {

/// Brass rays that turn slowly, as large as the node. Make them before what they lie behind.
void Rays(Engine::Builder node);

/// Has the clip throw sparks from the middle of `node`, to `radius` units from it.
void Sparks(Engine::Clip& clip, Engine::Builder node, float time, float radius);

/// Has the clip press the node down into its place, like a seal. It is invisible before.
void Stamp(Engine::Clip& clip, Engine::Builder node, float time, float fromScale = 1.8f);

/// Has the clip fade the node in, from that offset from its place.
void Arrive(Engine::Clip& clip, Engine::Builder node, float time, Engine::Vec2 from = {0, -14});

/// Has the clip swell the node for a moment.
void Pulse(Engine::Clip& clip, Engine::Builder node, float time, float scale = 1.12f);

/// A clip that plays whenever the node becomes active.
Engine::Clip& Opening(Engine::Builder node);

}  // namespace Program::Celebration
