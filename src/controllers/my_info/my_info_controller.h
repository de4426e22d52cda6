#pragma once

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// The player's own page: the nickname, the timing, the tutorial, the social accounts and the legal pages.
class MyInfoController {
public:
    /// What to do as soon as the popup has loaded.
    enum class Method { None, ChangeNickname, Facebook, Apple, TermsOfUse, PrivacyPolicy, Tutorial };

    /// Hides the top bar meanwhile. With `async` the screen is locked while the popup loads. `loadedCallback` runs once
    /// the loading has ended, also when Close cut it short; `doneCallback` when the popup has closed. A soft restart
    /// drops both.
    static void Open(bool async, Method method = Method::None, Engine::Action doneCallback = {},
                     Engine::Action loadedCallback = {});

    /// Also closes the popups that it led to. Nothing when it is not open.
    static void Close();

    static bool IsOpened();

    /// Whether Close shows the top bar.
    static bool PrevTopViewActivate();
    static void SetPrevTopViewActivate(bool shown);

    static void ShowTutorial();

    /// Leaves for the timing calibration, without the done callback and with the top bar hidden.
    static void ShowSyncSetting();
};

}  // namespace Program::Presents::Helper
