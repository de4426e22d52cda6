#pragma once

#include "platform/engine/controls/scroll_view.h"

namespace Ext::Quelt3D::UI {

/// A scroll view with bounds on its content's position, which tells when a drag begins and when it has come to rest.
class ScrollRectExt : public Engine::ScrollView {
public:
    // Set by the scene. Where the two cross, the minimum holds.
    bool useMinClamped = false;
    Engine::Vec2 minClampedPosition{};
    bool useMaxClamped = false;
    Engine::Vec2 maxClampedPosition{};

    Engine::Action OnBeginDragHandler;
    /// Takes the normalised position, once for each drag after which the content still moved.
    Engine::Delegate<void(float)> OnEndVelocityHandler;

    void WhenDragBegins(const Engine::PointerEvent& event) override;
    void WhenDragEnds(const Engine::PointerEvent& event) override;

protected:
    void MoveContentTo(Engine::Vec2 position) override;

private:
    void ReportRest();
    /// The component along the axis that scrolls: the vertical when both do, 0 when neither does.
    float AlongAxis(Engine::Vec2 vector) const;

    bool isEndDrag_ = false;
};

}  // namespace Ext::Quelt3D::UI
