#pragma once

#include "platform/engine/controls/list_scroller.h"

namespace Program::View::Common {

/// How far a list has scrolled, from 0 to 1; 0 for one that cannot scroll.
inline float RelativePosition(Engine::ListScroller& scroller) {
    const float length = scroller.ScrollLength();
    return length > 0 ? scroller.Position() / length : 0;
}

}  // namespace Program::View::Common
