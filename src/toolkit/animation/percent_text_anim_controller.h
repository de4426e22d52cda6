#pragma once

#include "toolkit/animation/number_text_anim_controller.h"

namespace Ext::Quelt3D::UI {

/// Rolls a percentage. The integer that rolls is the percentage scaled to its last decimal: 95.5 with two is 9550.
class PercentTextAnimController : public NumberTextAnimController {
public:
    /// Gives the text of a percentage, or the empty text to leave it to the format.
    using Formatter = Engine::Delegate<std::string(PercentTextAnimController&, double)>;

    // Set by the scene.
    int decimalCount = -1;  ///< None at 0 or less.
    std::string percentFormat = "{0}%";

    int DecimalCount() const { return decimalCount; }
    /// Rescales the target, ends a roll and shows the new form.
    void SetDecimalCount(int count);
    const std::string& PercentFormat() const { return percentFormat; }
    void SetPercentFormat(std::string format) { percentFormat = std::move(format); }
    const Formatter& OnOverrideOutput() const { return onOverrideOutput_; }
    void SetOnOverrideOutput(Formatter formatter) { onOverrideOutput_ = std::move(formatter); }

    double Percent() const { return ToPercent(Value()); }
    void SetPercent(double percent) { SetValue(ToUnsignedInteger(percent)); }
    double NextPercent() const { return ToPercent(Next()); }
    void SetNextPercent(double percent) { SetNext(ToUnsignedInteger(percent)); }

    double ToPercent(uint32_t value) const;
    /// Truncates the decimal number that `percent` stands for: 80.1 is 8010, though its binary form lies just below.
    uint32_t ToUnsignedInteger(double percent) const;

    std::string ToStringValue(uint32_t value) override;

private:
    Formatter onOverrideOutput_;
};

}  // namespace Ext::Quelt3D::UI
