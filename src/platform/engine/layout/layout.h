#pragma once

#include "platform/engine/layout/axis.h"
#include "platform/engine/scene/component.h"
#include "platform/runtime/math.h"

namespace Engine {

/// The lengths that a node asks for along one axis.
struct LayoutWish {
    float minimum = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its weight when room is left over.
};

/// Overrides what a node asks of layout groups and size fitters. A negative value leaves that wish as it is.
class LayoutElement : public Component {
public:
    Vec2 minimum{-1, -1};
    Vec2 preferred{-1, -1};
    Vec2 flexible{-1, -1};
    bool ignored = false;  ///< The parent's group leaves this node alone.
};

/// A component that sizes or places rectangles. Its passes run by themselves before every frame is drawn.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

namespace Layout {

/// What a node's layout group, text or image asks for, as overridden by its LayoutElement.
LayoutWish WishOf(Node& node, Axis axis);

/// Runs the fitters and groups of a node and of everything below it now: all widths, then all heights.
void Rebuild(Node& node);

/// Runs every enabled fitter and group; the frame loop calls this before drawing.
void RebuildAll();

}  // namespace Layout
}  // namespace Engine
