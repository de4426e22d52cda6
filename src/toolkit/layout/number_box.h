#pragma once

#include <cstdint>

#include "toolkit/layout/aligned_box.h"

namespace Ext::Quelt3D::UI {

class SpritesComponent;

/// Draws an unsigned number with digit sprites, without allocating. Slot 0 shows the units, slot 1 the tens and so
/// on; digits and separators stay where the scene put them. A number that does not fit becomes all nines.
class NumberBox : public AlignedBox {
public:
    // Set by the scene.
    bool autoNativeSize = false;
    Engine::Ref<SpritesComponent> sprites;  ///< The digits 0 to 9.
    int fillZero = 0;                       ///< The least number of digits.
    std::vector<Slot> commas;
    float commaSpacingBefore = 0, commaSpacingAfter = 0;
    int commaVisibleTerm = 3;  ///< Digits to a group.
    std::vector<Slot> signs;
    float signPadding = 0;
    bool signReversePosition = false;  ///< The sign follows the units rather than leading the number.

    /// Setting it draws only the first time and on a change.
    uint32_t Value() const { return value_; }
    void SetValue(uint32_t value);
    /// SetValue that always draws.
    void ForceValue(uint32_t value);

    /// 1 for 0.
    static int CalcDigitCount(uint32_t value);

    /// The digits drawn, leading zeros included.
    int Count() const override { return valueCount_ + zeroCount_; }
    int ValueCount() const { return valueCount_; }
    void SetValueCount(int count) { valueCount_ = count; }
    int ZeroCount() const { return zeroCount_; }
    void SetZeroCount(int count) { zeroCount_ = count; }

    const Engine::Ref<SpritesComponent>& Sprites() const { return sprites; }
    int FillZero() const { return fillZero; }

    float ActualLength() const override;
    /// Of slot 0; every digit counts as this wide.
    float NumberWidth() const { return WidthOf(GetElement(0)); }

    bool UseComma() const { return !commas.empty(); }
    int CommaCapacity() const { return static_cast<int>(commas.size()); }
    float CommaWidth() const { return WidthOf(GetComma(0)); }
    /// Null outside the separators.
    Slot GetComma(int n) const { return n >= 0 && n < CommaCapacity() ? commas[n] : nullptr; }

    /// -1 for none. A new choice shows when the number is next drawn.
    int SelectedSign() const { return selectedSign_; }
    void SetSelectedSign(int index) { selectedSign_ = index; }
    bool UseSign() const { return selectedSign_ >= 0 && selectedSign_ < SignCapacity(); }
    int SignCapacity() const { return static_cast<int>(signs.size()); }
    float SignWidth() const { return WidthOf(SelectedSignObject()); }
    /// Null outside the signs.
    Slot GetSign(int n) const { return n >= 0 && n < SignCapacity() ? signs[n] : nullptr; }
    Slot SelectedSignObject() const { return GetSign(selectedSign_); }

    /// Shows the separators that the digits drawn call for.
    void ResetCommas();
    /// Shows the selected sign alone, next to the digits.
    void ResetSigns();

protected:
    virtual void SetSprite(UICache& co, int number);

private:
    static float WidthOf(const Slot& slot);

    void DrawDigits();
    /// The anchored x of a digit slot, also while the disabled box keeps it out of view.
    float DigitX(int index);

    int valueCount_ = 0;
    int zeroCount_ = 0;
    int selectedSign_ = -1;
    bool isFirst_ = true;
    uint32_t value_ = 0;
};

}  // namespace Ext::Quelt3D::UI
