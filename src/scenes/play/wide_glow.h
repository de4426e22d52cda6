#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/scene/builder.h"

namespace Program::Field {

/// The light of Cell::Glow, made of plain colours. Over a wide area that is much cheaper to fill than the picture, but
/// it takes a draw call of its own.
Engine::Graphic& AddWideGlow(Engine::Builder node, Engine::Color color);

}  // namespace Program::Field
