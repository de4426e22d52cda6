#pragma once

#include "views/widgets/common_button.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Common {

/// A button that also shows an icon and a value, as a rule a price.
class IconLabelButton : public CommonButton {
public:
    // Set by the scene.
    Ref<IconLabel> iconLabel;

    const Ref<IconLabel>& GetIconLabel() const { return iconLabel; }
};

}  // namespace Program::View::Common
