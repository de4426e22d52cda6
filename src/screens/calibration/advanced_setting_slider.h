#pragma once

#include <string>
#include <string_view>

#include "toolkit/animation/linear_step.h"
#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Engine {
class Slider;
}

namespace Ext::Quelt3D {
class IndexableComponent;
}

namespace Program::View::Common {
class CommonButton;
}

namespace Program::View::Content::Sync {

/// Chooses one timing offset, in whole steps.
class AdvancedSettingSlider : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Engine::Text> header, status, description;
    Ext::Quelt3D::LinearStep step{-0.2f, 0.2f, -20, 20};  ///< Its range is in seconds.
    Ref<Engine::Slider> slider;
    Ref<Ext::Quelt3D::IndexableComponent> statusColor;  ///< 1 marks a value that differs from the stored one.
    std::string statusFormat = "{0:F3}";
    Ref<Common::CommonButton> arrowL, arrowR;  ///< Each is hidden at its end of the range.

    Ext::Quelt3D::LinearStep& Step() { return step; }
    const Ref<Common::CommonButton>& ArrowL() const { return arrowL; }
    const Ref<Common::CommonButton>& ArrowR() const { return arrowR; }

    /// The step. Setting it calls no listener.
    int Value() const { return value_; }
    void SetValue(int value) { SetOptionValue(value); }
    void SetOptionValue(int value);

    bool IsChanged() const;
    void SetIsChanged(bool changed);

    /// A new format shows with the next value.
    const std::string& StatusFormat() const { return statusFormat; }
    void SetStatusFormat(std::string format) { statusFormat = std::move(format); }
    /// The value as it is shown.
    const std::string& GetStatus() const;

    const std::string& Header() const;
    void SetHeader(std::string_view text);
    const std::string& Description() const;
    void SetDescription(std::string_view text);

    // Called, in this order, after the player has moved the slider.
    const Delegate<void(int)>& OnOptionChanged() const { return onOptionChanged_; }
    void SetOnOptionChanged(Delegate<void(int)> listener) { onOptionChanged_ = std::move(listener); }
    const Action& OnChangedListener() const { return onChangedListener_; }
    void SetOnChangedListener(Action listener) { onChangedListener_ = std::move(listener); }

protected:
    void WhenCreated() override;

private:
    void OnSliderMoved(float normal);

    int value_ = 0;
    Delegate<void(int)> onOptionChanged_;
    Action onChangedListener_;
};

}  // namespace Program::View::Content::Sync
