#pragma once

#include "scenes/kit/buttons.h"

namespace Program::View::Common {
class CommonButton;
}

namespace Kit {

/// Adds the CommonButton that holds a kit button's parts: `view.ok = AsCommon(BrassButton(node))`.
Program::View::Common::CommonButton& AsCommon(const ButtonParts& parts);

}  // namespace Kit
