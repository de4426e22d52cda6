#pragma once

#include <cstdint>

#include "toolkit/layout/image_text_box.h"

namespace Ext::Quelt3D::UI {

/// Draws a Roman numeral; from 4000 on the thousands stand in brackets, and 0 draws nothing.
class RomanNumeralBox : public ImageTextBox {
public:
    /// The order of the glyph sprites.
    static constexpr std::string_view romanIndexes = "IVXLCDM()";

    void ResetRomanIndexes() { indexes = romanIndexes; }

    /// Read back from what is drawn.
    uint32_t Value() const;
    /// Larger values than 3,999,999 are drawn as that.
    void SetValue(uint32_t value);

    /// Appends the numeral to the text.
    void AddRoman(uint32_t value);
};

}  // namespace Ext::Quelt3D::UI
