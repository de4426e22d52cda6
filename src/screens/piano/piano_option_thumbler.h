#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::PianoInventory {

struct PianoViewData;

/// The row of icons that tells which bonuses a piano gives.
class PianoOptionThumbler : public Common::ManagedUIComponent {
public:
    /// Also the index of the background's looks.
    enum class OptionCount { Two, Three };

    // Set by the scene.
    Ref<Common::RectBox> rectBox;  ///< One element for each icon.
    Ref<Common::IndexableComponent> background;
    std::vector<Ref<Common::IndexableComponent>> icons;

    /// Shows as many of the piano's options as there are icons.
    void SetThumbs(const PianoViewData& piano);

    int GetThumbCount() const { return static_cast<int>(icons.size()); }
    void SetThumb(int index, int type, bool active);
    /// Fits the background to the number of active icons.
    void UpdateLayout();
    void UpdateAlignment() { Common::Realign(rectBox); }
    void SetBackground(int index);
};

}  // namespace Program::View::Content::PianoInventory
