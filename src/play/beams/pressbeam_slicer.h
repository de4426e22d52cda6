#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"

namespace Program::View::Content::Ingame::Play::Unit {

class PressbeamResizer;

/// Shapes a row of beams as the slices of a fan: each a triangle from the apex down to its share of the bottom edge.
class PressbeamSlicer : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<PressbeamResizer>> pressbeams;
    float top = 0, bottom = 0, left = 0, right = 0;
    float addSizeRatio = 0;  ///< The share by which each slice is widened over its neighbours.
    float progress = 1;

    /// A single beam starts at the left edge.
    void Apply() const;
};

}  // namespace Program::View::Content::Ingame::Play::Unit
