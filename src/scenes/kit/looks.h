#pragma once

#include <vector>

#include "platform/engine/graphics/graphic.h"
#include "scenes/kit/palette.h"
#include "toolkit/components/indexable_component.h"

/// Short ways to the indexed looks that views switch by number. Each adds a component to `node`. As with all of them,
/// nothing is applied until an index is first set.
namespace Kit {

/// Any look: `apply` receives each index from 0 to below `count`, and -1 for all others. It must hold Refs, not
/// Builders.
Ext::Quelt3D::IndexableComponent& Looks(Builder node, int count, Engine::Delegate<void(int)> apply);

/// Keeps only the indexed node active. An entry may be none, or appear more than once.
Ext::Quelt3D::IndexableComponent& OneOf(Builder node, std::vector<Ref<Engine::Node>> nodes);

/// Gives every target the indexed colour.
Ext::Quelt3D::IndexableComponent& Tints(Builder node, std::vector<Ref<Engine::Graphic>> targets,
                                        std::vector<Color> colors);

}  // namespace Kit
