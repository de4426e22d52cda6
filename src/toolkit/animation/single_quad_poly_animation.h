#pragma once

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

class SingleQuadPolygon;

/// Copies four corners, which a clip may animate, into a polygon every frame.
class SingleQuadPolyAnimation : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Vec2 LT{}, RT{}, RB{}, LB{};
    Engine::Vec2 LTUV{}, RTUV{}, RBUV{}, LBUV{};
    Engine::Color LTColor = Engine::Color::White(), RTColor = Engine::Color::White();
    Engine::Color RBColor = Engine::Color::White(), LBColor = Engine::Color::White();
    Engine::Ref<SingleQuadPolygon> target;

protected:
    void EachFrame() override;
};

}  // namespace Ext::Quelt3D::UI
