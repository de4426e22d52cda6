#pragma once

#include <vector>

#include "views/popups/popup.h"
#include "views/popups/recycle_bin.h"

namespace Program::View::Pop {

/// What all popups share; for the framework's own files.
struct PopupState {
    std::vector<Ref<Popup>> opened;  ///< The managed ones, oldest first.
    int lastOrder = 0;               ///< The order of the next one to open.
    RecycleBin recycles;
    bool active = true;
    bool screenLocked = false;
    bool testMode = false;
    Engine::Listeners<Popup&> onOpened, onClosed;

    static PopupState& Get();
};

}  // namespace Program::View::Pop
