#pragma once

#include <optional>

#include "platform/engine/layout/axis.h"
#include "toolkit/components/managed_component.h"

namespace Engine {
class ScrollView;
}

namespace Ext::Quelt3D::UI {

/// Moves a thumb along a line as a scroll view scrolls.
class ScrollStalker : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::ScrollView> scrollRect;
    bool horizontal = false;
    bool autoHide = false;                   ///< Deactivates bar and thumb while there is nothing to scroll.
    Engine::Ref<Engine::RectTransform> bar;  ///< May be missing.
    Engine::Ref<Engine::RectTransform> thumb;
    Engine::Vec2 from{}, to{};  ///< The thumb's anchored positions at the normalised positions 0 and 1.

    /// Whether the content is longer than the viewport.
    bool Scrollable() const;

    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    /// Forgets what it last applied; with `update` it applies everything again at once.
    void Refresh(bool update);

protected:
    void WhenEnabled() override { Refresh(false); }
    void LateEachFrame() override;

private:
    Engine::Axis FollowedAxis() const { return horizontal ? Engine::Axis::Horizontal : Engine::Axis::Vertical; }
    void ShowBar(bool scrollable);

    std::optional<bool> lastScrollable_;
    std::optional<float> lastPosition_;
};

}  // namespace Ext::Quelt3D::UI
