#pragma once

#include <string>

#include "platform/runtime/delegate.h"

namespace Program::Presents::Helper {

/// The popups that ask for a nickname and confirm it: for a new player, or with `isChange` for a paid change. Opening
/// either closes both. Each answers once, and after OK stays on screen until the next step closes it.
class NicknamePopups {
public:
    using NicknameCallback = Engine::Delegate<void(bool isOk, const std::string& nickname)>;
    using SureCallback = Engine::Delegate<void(bool isOk)>;

    /// `invalid`, unless empty, says what was wrong with `nickname`.
    static void OpenNicknamePopup(const std::string& nickname, const std::string& invalid, bool isChange,
                                  NicknameCallback callback);
    static void OpenNicknameSurePopup(const std::string& nickname, bool isChange, SureCallback callback);

    static void CloseNicknamePopup();
    static void CloseNicknameSurePopup();
    static void CloseNicknamePopups();
};

}  // namespace Program::Presents::Helper
