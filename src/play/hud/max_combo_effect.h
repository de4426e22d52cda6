#pragma once

#include <cstdint>

#include "toolkit/components/managed_component.h"
#include "views/base/vocabulary.h"

namespace Ext::Quelt3D::UI {
class NumberBox;
class UIAnim;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Ingame::Play::Unit {

/// The flash over the maximum combo. It follows the left end of that number, which grows to the left.
class MaxComboEffect : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    // Set by the scene.
    Ref<Ext::Quelt3D::UI::UIAnim> anim;
    Ref<Ext::Quelt3D::UI::NumberBox> number;
    float startPos = 0;  ///< Its x for one digit.
    float widthPerDigit = 0, widthPerComma = 0;

    /// It is shown only while this is on.
    bool Play() const;
    void SetPlay(bool play);

    uint32_t Value() const;
    void SetValue(uint32_t value);
};

}  // namespace Program::View::Content::Ingame::Play::Unit
