#pragma once

#include "platform/engine/controls/control.h"
#include "platform/runtime/delegate.h"

namespace Engine {

class Button : public Control {
public:
    Listeners<> clicked;

    /// Raises `clicked`, unless the button is inactive or not interactable.
    void Click() {
        if (AcceptsInput()) clicked();
    }

    void WhenClicked(const PointerEvent&) override { Click(); }
};

}  // namespace Engine
