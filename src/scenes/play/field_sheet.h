#pragma once

#include <vector>

#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/builder.h"

namespace Program::Field {

/// The cells of the one picture from which all that moves on the play field is drawn.
enum class Cell { TouchNote, SweepNote, HoldNote, HoldCap, HoldBody, White, Glow, Ring, Spark };

Engine::Shared<Engine::Sprite> SpriteOf(Cell cell);

/// The judgement line, from deadened to at rest.
std::vector<Engine::Shared<Engine::Sprite>> FeltFrames();

/// Shows a cell so that it adds its light to what lies beneath.
Engine::Image& AddLight(Engine::Builder node, Cell cell, Engine::Color color);
const Engine::Shared<Engine::Material>& LightMaterial();

}  // namespace Program::Field
