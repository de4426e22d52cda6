/*
 * Plays the flash and keeps it beside the maximum combo, whose width it works out from the digit
 * count.
 */
#include "play/hud/max_combo_effect.h"

#include <algorithm>

#include "toolkit/animation/ui_anim.h"
#include "toolkit/layout/number_box.h"

namespace Program::View::Content::Ingame::Play::Unit {

using Ext::Quelt3D::UI::NumberBox;

bool MaxComboEffect::Play() const {
    return anim->IsPlaying();
}

void MaxComboEffect::SetPlay(bool play) {
    SetVisible(play);
    if (play) {
        anim->RewindPlay();
    } else {
        anim->RewindStop();
    }
}

uint32_t MaxComboEffect::Value() const {
    return number->Value();
}

void MaxComboEffect::SetValue(uint32_t value) {
    // Counts the digits beyond the first, including padding zeros. For 1234 without padding that
    // is 3, and 3 / 3 gives one comma, so x is startPos less three digit widths and one comma
    // width.
    const int extraDigits = std::max(NumberBox::CalcDigitCount(value), number->FillZero()) - 1;
    const int commas = extraDigits / 3;
    const float x =
        startPos - widthPerDigit * static_cast<float>(extraDigits) - widthPerComma * static_cast<float>(commas);

    Engine::RectTransform& rect = GetRectTransform();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    number->SetValue(value);
}

}  // namespace Program::View::Content::Ingame::Play::Unit
