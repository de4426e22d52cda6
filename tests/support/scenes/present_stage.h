#pragma once

#include "core/present/present.h"
#include "support/scenes/stage.h"

namespace Testing {

/// A stage for popups that hide the present's view, which need the present framework open.
class PresentStage : public Stage {
public:
    explicit PresentStage(int screenWidth = 1280, int screenHeight = 720) : Stage(screenWidth, screenHeight) {
        Program::Core::Present::Open();
    }

    ~PresentStage() {
        Popup::Purge();
        Program::Core::Present::Close();
    }
};

}  // namespace Testing
