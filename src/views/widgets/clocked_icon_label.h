#pragma once

#include <vector>

#include "views/widgets/icon_label.h"

namespace Program::View::Common {

/// An icon label with a second text for a time.
class ClockedIconLabel : public IconLabel {
public:
    // Set by the scene.
    Ref<SharedStatus> clockBase;  ///< The clock's frame.
    Ref<Engine::Text> clock;
    std::vector<Ref<IndexableComponent>> clockStatus;

    std::string Clock() const;
    /// The frame is visible only around a text.
    void SetClock(std::string_view value);

    /// The index of the clock's look; 0 when it has none.
    int ClockStatus() const;
    void SetClockStatus(int index);
};

}  // namespace Program::View::Common
