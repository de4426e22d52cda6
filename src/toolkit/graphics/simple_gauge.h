#pragma once

#include "toolkit/components/managed_component.h"
#include "toolkit/graphics/optimized_filled_image.h"

namespace Ext::Quelt3D::UI {

/// Shows a value of 0..1 on a filled image, with a tail element at the fill edge. Anchor the tail at the gauge's left
/// or bottom edge.
class SimpleGauge : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<OptimizedFilledImage> image;
    float paddingStart = 0, paddingLast = 0;  ///< The shares of the fill that values between 0 and 1 skip.
    Engine::Ref<SharedStatus> tail;
    bool alwaysShowTail = false;  ///< Even when the gauge is empty or full.

    const Engine::Ref<OptimizedFilledImage>& OptImage() const { return image; }
    float PaddingStart() const { return paddingStart; }
    float PaddingLast() const { return paddingLast; }
    float Range() const { return 1 - (paddingStart + paddingLast); }
    Engine::Vec2 Size() const { return GetRectTransform().Size(); }

    float Value() const { return value_; }
    /// Clamps the value and shows it.
    void SetValue(float value);
    /// As SetValue, but skips an unchanged value, unless it is the first since the gauge was enabled.
    void ChangeValue(float value);

    float FillAmount() const { return image->FillAmount(); }
    Engine::Image::FillMethod GetFillMethod() const { return image->GetFillMethod(); }
    int GetOriginVertical() const { return image->FillOrigin(); }
    int GetOriginHorizontal() const { return image->FillOrigin(); }

    const Engine::Ref<SharedStatus>& Tail() const { return tail; }
    bool AlwaysShowTail() const { return alwaysShowTail; }
    void SetAlwaysShowTail(bool value);

    /// Also updates the tail.
    void UpdateFillAmount();
    void UpdateTail();

protected:
    void WhenEnabled() override;

private:
    bool inited_ = true;
    float value_ = 0;
};

}  // namespace Ext::Quelt3D::UI
