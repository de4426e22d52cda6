#pragma once

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Service::Content {
class Composer;
}

namespace Program::Presents::Helper {

/// The popup with one composer's life and the bonuses of the player's level with them. A screen keeps it loaded and
/// hidden while it is open. On show, it follows the player's stats.
class ComposerStatDetailController {
public:
    using Composer = Model::Service::Content::Composer;

    /// Counted: only the first loads the popup and calls back, and only the last Close releases it.
    static void Open(Engine::Action onLoaded = {});
    static void Close();

    /// Takes the place of the present's view and the top bar until it is dismissed. Null hides it.
    static void Show(const Engine::Shared<Composer>& composer);
    /// Does not bring the view and the top bar back.
    static void Hide();
    static void Refresh();

    static bool IsOpened();
    static bool IsLoaded();
    static bool IsShown() { return GetComposer() != nullptr; }
    static Engine::Shared<Composer> GetComposer();
};

}  // namespace Program::Presents::Helper
