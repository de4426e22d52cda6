#pragma once

namespace Ext::Quelt3D::ForceOrientation {

/// Turns the screen to an allowed orientation: the present one, else its opposite, else one across it.
void Update();

}  // namespace Ext::Quelt3D::ForceOrientation
