#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/animation/number_roll.h"
#include "toolkit/components/managed_component.h"

namespace Engine {
class Text;
}

namespace Ext::Quelt3D {
class ProgressTimer;
}

namespace Ext::Quelt3D::UI {

/// Rolls the number in a text to a target over a timer's progress.
class NumberTextAnimController : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Text> textNumb;
    Engine::Ref<ProgressTimer> timer;
    int useComma = 0;         ///< The size of the digit groups; 0 for plain digits.
    bool autoUpdate = false;  ///< Rolls by itself, late in each frame.

    const Engine::Ref<Engine::Text>& TextNumber() const { return textNumb; }
    void SetTextNumber(Engine::Ref<Engine::Text> text) { textNumb = text; }
    const Engine::Ref<ProgressTimer>& Timer() const { return timer; }
    void SetTimer(Engine::Ref<ProgressTimer> value) { timer = value; }
    int UseComma() const { return useComma; }
    void SetUseComma(int digits) { useComma = digits; }

    /// The value shown. Setting it ends a roll.
    uint32_t Value() const { return value_; }
    void SetValue(uint32_t value);

    uint32_t Prev() const { return roll_.prev; }
    /// The target. Setting another starts a roll from the value shown.
    uint32_t Next() const { return roll_.next; }
    void SetNext(uint32_t next);

    bool IsPlaying() const { return value_ != roll_.next; }
    void UpdateValue();

    virtual std::string ToStringValue(uint32_t value);
    /// The number that the text's digits make; every other character is skipped.
    virtual uint32_t ParseUnsignedIntegerValue(std::string_view text) const;

protected:
    void LateEachFrame() override;

    /// Makes the next SetValue write the text even for the value that is shown.
    void InvalidateText() { isFirst_ = true; }

private:
    void Show(uint32_t value);

    uint32_t value_ = 0;
    bool isFirst_ = true;
    NumberRoll roll_;
};

}  // namespace Ext::Quelt3D::UI
