#pragma once

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// The "How to play" popup, which a new player's lobby shows and my-info repeats.
class TutorialController {
public:
    /// Hides the top bar meanwhile. When the popup closes the tutorial counts as completed, and `onEnd` runs. With
    /// `async` the screen is locked while it loads. Both callbacks also run when it cannot be loaded.
    static void OpenTutorialPopup(Engine::Action onEnd, Engine::Action loadedCallback, bool async);

    /// Nothing when it is not open.
    static void CloseTutorialPopup();
};

}  // namespace Program::Presents::Helper
