#pragma once

#include "views/lists/base_cell_view.h"

namespace Program::View::Common {

/// A page of a paged list that fades with its pivot's distance from the middle of the screen.
class FadingCard : public BaseCellView {
public:
    // Set by the scene.
    Ref<Engine::GroupAlpha> canvasGroup;   ///< Fades to `minAlpha`. Without it nothing fades.
    Ref<Engine::GroupAlpha> canvasGroup2;  ///< Fades away.
    float enabledRange = 0.2f;             ///< The part of the distance over which the card stays opaque.
    float minAlpha = 0.25f;
    float applyRangeValue;  ///< The distance at which the fade is complete.

protected:
    explicit FadingCard(float range = 1136) : applyRangeValue(range) {}

    void LateEachFrame() override;
};

}  // namespace Program::View::Common
