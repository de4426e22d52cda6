#pragma once

#include <vector>

#include "foundation/containers/cached_list.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// A conveyor: runs a row of elements along a line and moves each that runs off it to the row's other end.
class LoopedScrollAnimator : public ManagedUIComponent {
public:
    using Element = Engine::Ref<Engine::RectTransform>;
    using Order = Collection::AntiGC::CachedList<Element>;

    // Set by the scene.
    std::vector<Element> transforms;
    Engine::Vec2 size{}, padd{};  ///< The elements lie the length of their sum apart.
    float speed = 0;              ///< Lengths of the line a second; negative runs backward.
    Engine::Vec2 start{}, end{};  ///< Anchored positions. Elements wrap only when `start` is nearer the origin.
    bool isPlaying = true;

    int Count() const { return static_cast<int>(transforms.size()); }
    /// False outside the list.
    Element Item(int index) const { return index >= 0 && index < Count() ? transforms[index] : nullptr; }
    /// As they stand now, rear first.
    const Order& OrderedTransforms() const { return orderList_; }

    /// One frame's step.
    void UpdatePositions();
    /// Lines the elements up from `start`, in list order.
    void ResetPositions();
    void ResetOrderList();

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    /// From one element to the next.
    Engine::Vec2 Stride() const;
    void LineUpFrom(Engine::Vec2 rear);
    void Wrap();

    Order orderList_;
    bool setupOrderList_ = false;
};

}  // namespace Ext::Quelt3D::UI
