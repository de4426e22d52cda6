#pragma once

#include "platform/engine/scene/component.h"

namespace Engine {
class ScrollView;
}

namespace Ext::Quelt3D::UI {

/// On the root of a dropdown's list: scrolls it once, in its first frame, so that the chosen option is in view.
class EventSensitiveScrollRect : public Engine::Component {
public:
    /// In row heights.
    static constexpr float SCROLL_MARGIN = 0.3f;

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    Engine::Ref<Engine::RectTransform> SelectedRow() const;
    void Reveal(const Engine::RectTransform& row);

    Engine::Ref<Engine::ScrollView> sr_;
    bool oneFrame_ = false;
};

}  // namespace Ext::Quelt3D::UI
