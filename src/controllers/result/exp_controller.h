#pragma once

#include "controllers/result/exp_calculated_data.h"

namespace Program::Presents::Helper {

/// Turns a play's experience into levels, and shows them in a short row of popups. It is opened before the result
/// screen, so that the popups can play without a load.
class ExpController {
public:
    using ExpCalculatedData = Helper::ExpCalculatedData;

    /// Closes an earlier run, works the change out, and calls back once the popups and the composer's pictures are
    /// loaded. A null result is no experience.
    static void Open(const Engine::Shared<ExpCalculatedData::ExpResult>& expResult,
                     ExpCalculatedData::ComposerPtr composer, ExpCalculatedData::Status status, Engine::Action done);

    /// Enters the change in the player's status, and calls back when the last popup has been answered.
    static void PlayAndApply(Engine::Action endCallback);

    /// Drops every callback that is still to come.
    static void Close();

    static bool IsOpened() { return GetExpCalculatedData() != nullptr; }
    static bool IsPlaying();
    /// Null while closed.
    static Engine::Shared<ExpCalculatedData> GetExpCalculatedData();
};

}  // namespace Program::Presents::Helper
