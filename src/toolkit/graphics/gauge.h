#pragma once

#include "toolkit/components/shared_status.h"
#include "toolkit/graphics/optimized_filled_image.h"

namespace Ext::Quelt3D::UI {

/// A filled image that keeps a tail element at its fill edge. Anchor the tail where the fill starts.
class Gauge : public OptimizedFilledImage {
public:
    // Set by the scene.
    Engine::Ref<SharedStatus> tail;
    float tailOffsetMin = 0, tailOffsetMax = 0;  ///< The closest that the tail comes to either end, in local units.
    bool alwaysShowTail = false;                 ///< Even when the gauge is empty or full.
    bool alwaysShowTailEnd = false;              ///< Even when it is full.
    bool tailForFillAmount = false;              ///< Place it without regard to borders and snapping.

    const Engine::Ref<SharedStatus>& Tail() const { return tail; }
    void SetTail(Engine::Ref<SharedStatus> value) { tail = std::move(value); }

    float TailOffsetMin() const { return tailOffsetMin; }
    void SetTailOffsetMin(float offset) { ChangeTail(tailOffsetMin, offset); }
    float TailOffsetMax() const { return tailOffsetMax; }
    void SetTailOffsetMax(float offset) { ChangeTail(tailOffsetMax, offset); }
    float TailRange() const { return 1 - (tailOffsetMin + tailOffsetMax); }

    bool AlwaysShowTail() const { return alwaysShowTail; }
    void SetAlwaysShowTail(bool value) { ChangeTail(alwaysShowTail, value); }
    bool AlwaysShowTailEnd() const { return alwaysShowTailEnd; }
    void SetAlwaysShowTailEnd(bool value) { ChangeTail(alwaysShowTailEnd, value); }
    bool TailForFillAmount() const { return tailForFillAmount; }
    void SetTailForFillAmount(bool value) { ChangeTail(tailForFillAmount, value); }

    void UpdateTail();

protected:
    void EachFrame() override { UpdateTail(); }

private:
    template <class T>
    void ChangeTail(T& setting, T value) {
        if (std::exchange(setting, value) != value) UpdateTail();
    }
};

}  // namespace Ext::Quelt3D::UI
