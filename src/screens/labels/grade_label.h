#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Common {

/// A grade as a number of icons.
class GradeLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    std::vector<Ref<SharedStatus>> icons;
    Ref<RectBox> rectBox;  ///< Optional: it keeps the shown icons together.

    /// Of all the icons, shown or not.
    int Count() const { return static_cast<int>(icons.size()); }

    /// Shows the first `count` icons.
    void SetCount(int count);
};

}  // namespace Program::View::Common
