#pragma once

#include "platform/engine/scene/component.h"

namespace Engine {

/// Marks its node's graphic as one that seldom changes. The run of such graphics with which a frame begins is drawn
/// once, and copied into the frames that follow for as long as it stays the same. It never alters what is seen.
class Scenery : public Component {};

}  // namespace Engine
