/*
 * Reads and writes the button's text and shows or hides its effect. The text is used unchecked,
 * whereas an effect that is not there reads as hidden and ignores changes.
 */
#include "views/widgets/next_button.h"

#include "platform/engine/text/text.h"
#include "toolkit/engine/clip_helpers.h"

namespace Program::View::Common {

std::string NextButton::Text() const {
    return text->GetText();
}

void NextButton::SetText(std::string_view value) {
    text->SetText(value);
}

bool NextButton::Fx() const {
    return fx && fx.IsVisibled();
}

void NextButton::SetFx(bool shown) {
    if (!fx) return;

    fx.SetVisible(shown);
    if (shown) Ext::Quelt3D::QueltExtension::ForcePlay(fx.Animation());
}

}  // namespace Program::View::Common
