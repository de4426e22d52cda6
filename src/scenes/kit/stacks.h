#pragma once

#include "platform/engine/layout/layout_group.h"
#include "scenes/kit/palette.h"

namespace Kit {

// Each lines up the node's active children, which keep their sizes, and gives the node back. `along` places them in the
// spare room: 0 at the left or top, 1 at the far end. Across the line they are centred.

Builder Row(Builder node, float spacing, float along = 0.5f);
Builder Column(Builder node, float spacing, float along = 0);

/// A column whose children are as wide as itself and as high as their texts.
Builder Paragraphs(Builder node, float spacing, float along = 0.5f);

}  // namespace Kit
