#pragma once

#include "views/base/base_view.h"

namespace Program::View {

/// Makes the views below it run their creation step even when they start inactive, so that overlays have registered
/// themselves before anybody calls them.
class ForceAwakeView : public BaseView {
protected:
    void WhenCreated() override;
};

}  // namespace Program::View
