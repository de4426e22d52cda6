#pragma once

#include <string>
#include <vector>

#include "views/overlays/wait.h"

namespace Program::View::Pop {

class Popup;

/// Keeps released popups for a moment, so that a popup of the same name that follows at once reuses the instance.
class RecycleBin {
public:
    static constexpr float KEEP_SECONDS = 0.1f;

    /// Destroys the popup when its time is up.
    void Keep(Popup& popup);
    /// The oldest live popup of that name, or none.
    Ref<Popup> Take(const std::string& name);
    /// Takes that very popup back, if it is here.
    void Withdraw(const Popup& popup);
    void DestroyAll();

private:
    struct RecycleInstance {
        std::string name;
        Ref<Popup> pop;
        Shared<Wait::Handle> waitHandle;
    };

    std::vector<RecycleInstance> records_;
};

}  // namespace Program::View::Pop
